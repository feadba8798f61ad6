/*
 * Builds action maps and control schemes from a JSON text, then finds them by name and passes
 * enabling, disabling and filtering on to each map. The constructor reads a map's actions before
 * its bindings, because a binding names its action and is added to it directly. Errors of the JSON
 * library and errors found here both leave the constructor as std::invalid_argument.
 */
#include "engine/input/actions/InputActionAsset.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace Engine {
namespace {

using Json = nlohmann::json;

// Compared for equality, so a text of a lower version is refused just as one of a higher version
// is.
constexpr int formatVersion = 1;

// The match is exact and case-sensitive; any other text throws instead of falling back to a
// default type.
ActionType ReadActionType(const std::string& text) {
    if (text == "Button")
        return ActionType::Button;
    if (text == "Value")
        return ActionType::Value;
    if (text == "PassThrough")
        return ActionType::PassThrough;
    throw std::invalid_argument(fmt::format("'{}' is not a type of input action", text));
}

InputAction::Definition ReadAction(const Json& json) {
    const std::string name = json.at("name");
    const std::optional<ActionId> id = ActionId::Parse(json.at("id").get<std::string>());
    if (!id)
        throw std::invalid_argument(fmt::format("The input action '{}' has a malformed id", name));

    // The type is required, since at() throws without it, while a missing initialStateCheck counts
    // as false.
    return {name, *id, ReadActionType(json.at("type")), json.value("initialStateCheck", false)};
}

InputBinding ReadBinding(const Json& json) {
    InputBinding binding;
    binding.name = json.value("name", "");
    binding.path = json.at("path");
    binding.processor = json.value("processors", "");
    binding.interaction = json.value("interactions", "");

    const std::string groups = json.value("groups", "");
    for (const std::string_view group : Split(groups, ';')) {
        // Empty pieces are skipped, so "Keyboard;;Gamepad" gives two groups and an empty text
        // gives none.
        if (!group.empty())
            binding.groups.emplace_back(group);
    }
    return binding;
}

// The entries form a flat list in which a composite is followed directly by its parts. A composite
// with four parts thus takes five entries and becomes one binding. The loop header has no step
// because the body moves `entry` past what it has read.
void ReadBindings(const Json& entries, InputActionMap& map) {
    for (auto entry = entries.begin(); entry != entries.end();) {
        const std::string actionName = entry->at("action");
        InputAction* action = map.FindAction(actionName);
        if (!action)
            throw std::invalid_argument(
                fmt::format("The map '{}' has no action '{}'", map.Name(), actionName));

        const bool isComposite = entry->value("isComposite", false);
        InputBinding binding = ReadBinding(*entry++);
        // The first entry that is not a part ends the composite and begins the next binding. The
        // end is tested before the entry is read.
        while (isComposite && entry != entries.end() && entry->value("isPartOfComposite", false))
            binding.parts.push_back(ReadBinding(*entry++));
        action->AddBinding(std::move(binding));
    }
}

ControlScheme ReadControlScheme(const Json& json) {
    ControlScheme scheme{json.at("name"), json.at("bindingGroup"), {}};
    for (const Json& device : json.at("devices"))
        scheme.devices.push_back({device.at("devicePath"), device.value("isOptional", false)});
    return scheme;
}

} // namespace

InputActionAsset::InputActionAsset(std::string_view json) {
    try {
        const Json document = Json::parse(json);
        // A missing version makes at() throw, which the handler below reports as a malformed
        // asset.
        if (document.at("version") != formatVersion)
            throw std::invalid_argument("The input action asset is of an unknown version");

        for (const Json& entry : document.at("maps")) {
            InputActionMap& map = maps.emplace_back(entry.at("name").get<std::string>());
            for (const Json& action : entry.at("actions"))
                map.AddAction(ReadAction(action));
            ReadBindings(entry.at("bindings"), map);
        }

        // The control schemes may be left out; the maps may not.
        for (const Json& entry : document.value("controlSchemes", Json::array()))
            controlSchemes.push_back(ReadControlScheme(entry));
    } catch (const Json::exception& error) {
        // Only errors of the JSON library are reworded here. An std::invalid_argument thrown above
        // passes through with its own message.
        throw std::invalid_argument(fmt::format("The input action asset is malformed: {}", error.what()));
    }
}

InputActionMap& InputActionAsset::GetMap(std::string_view name) {
    const auto found = std::ranges::find(maps, name, &InputActionMap::Name);
    if (found == maps.end())
        throw std::out_of_range(fmt::format("There is no action map '{}'", name));
    return *found;
}

const ControlScheme& InputActionAsset::GetControlScheme(std::string_view name) const {
    const auto found = std::ranges::find(controlSchemes, name, &ControlScheme::name);
    if (found == controlSchemes.end())
        throw std::out_of_range(fmt::format("There is no control scheme '{}'", name));
    return *found;
}

InputAction* InputActionAsset::FindAction(std::string_view nameOrId) {
    // A text that is not an id gives an empty optional, which equals no action's id, so only the
    // names can match then.
    const std::optional<ActionId> id = ActionId::Parse(nameOrId);
    for (InputActionMap& map : maps) {
        for (InputAction& action : map.Actions()) {
            // The first match in the order of the maps wins. If two maps have a "Jump", the bare
            // name finds that of the earlier map, and "Menu/Jump" picks the one in "Menu".
            if (action.Id() == id || action.Name() == nameOrId ||
                map.Name() + "/" + action.Name() == nameOrId)
                return &action;
        }
    }
    return nullptr;
}

void InputActionAsset::Enable() {
    for (InputActionMap& map : maps)
        map.Enable();
}

void InputActionAsset::Disable() {
    for (InputActionMap& map : maps)
        map.Disable();
}

// Each map takes its own copy of the filter.
void InputActionAsset::SetFilter(const BindingFilter& filter) {
    for (InputActionMap& map : maps)
        map.SetFilter(filter);
}

} // namespace Engine
