/*
 * Finds the controls that a binding stands for and reads them through its composite and processor.
 * Resolve rebuilds the sources from the devices present and the filter; HasChanged and Read then
 * work on one source at a time. A plain binding has a source for each matching control, a
 * composite a single one for all its parts.
 */
#include "engine/input/actions/ResolvedBinding.h"

#include "engine/base/Log.h"
#include "engine/input/InputSystem.h"

#include <algorithm>

namespace Engine {
namespace {

// No group in the filter admits every binding. With one, a binding that lists no groups is left
// out.
bool Admits(const BindingFilter& filter, const InputBinding& binding) {
    return !filter.group || std::ranges::find(binding.groups, *filter.group) != binding.groups.end();
}

bool Admits(const BindingFilter& filter, const InputDevice& device) {
    return !filter.devices || std::ranges::any_of(*filter.devices, [&](const auto& allowed) {
        return allowed.Get() == &device;
    });
}

std::vector<const InputControl*> FindControls(const InputSystem& system, const InputBinding& binding,
                                              const BindingFilter& filter) {
    // In "<Gamepad>/buttonSouth" the ">/" is found at 8, so the layout is the 7 characters from 1
    // and the control's path starts at 10.
    const std::string_view path = binding.path;
    const std::size_t layoutEnd = path.find(">/");
    if (!path.starts_with('<') || layoutEnd == std::string_view::npos)
        throw std::invalid_argument("a path has the form <Layout>/control");

    std::vector<const InputControl*> controls;
    for (const auto& device : system.Devices()) {
        if (!EqualsIgnoringCase(device->Layout(), path.substr(1, layoutEnd - 1)))
            continue;

        const InputControl* control = device->FindControl(path.substr(layoutEnd + 2));
        if (!control)
            throw std::invalid_argument("the device has no control " + binding.path);
        // Filtered only after the lookup, so that a wrong control name is reported even for a
        // binding or device that is filtered out.
        if (Admits(filter, binding) && Admits(filter, *device))
            controls.push_back(control);
    }
    return controls;
}

} // namespace

void ResolvedBinding::Resolve(InputSystem& system, const BindingFilter& filter) {
    const std::vector<Source> previous = std::exchange(sources, {});
    parts.clear();

    try {
        CreateBehaviours(system.Registry());

        if (composite) {
            for (const InputBinding& part : binding.parts) {
                for (const InputControl* control : FindControls(system, part, filter))
                    parts.push_back({part.name, control});
            }
            // Without a single part found there is nothing to read, so the composite gets no
            // source.
            if (!parts.empty())
                sources.emplace_back();
        } else {
            for (const InputControl* control : FindControls(system, binding, filter))
                sources.push_back({control, {}});
        }
    } catch (const std::invalid_argument& error) {
        Log::Error("The input binding '{}' is ignored: {}", binding.path, error.what());
    }

    // A control that is still bound keeps its last value, so that resolving alone does not look
    // like a change. The composite's source has a null control and so finds its own predecessor.
    for (Source& source : sources) {
        const auto kept = std::ranges::find(previous, source.control, &Source::control);
        if (kept != previous.end())
            source.value = kept->value;
    }
}

void ResolvedBinding::CreateBehaviours(const BindingRegistry& registry) {
    // Each behaviour is created once and survives later calls of Resolve, along with any state
    // that it holds, such as the press time of a tap.
    if (!composite && !binding.parts.empty())
        composite = registry.composites.Create(binding.path);
    if (!processor && !binding.processor.empty())
        processor = registry.processors.Create(binding.processor);
    if (!interaction && !binding.interaction.empty())
        interaction = registry.interactions.Create(binding.interaction);
}

bool ResolvedBinding::HasChanged(const Source& source) const {
    if (source.control)
        return source.control->HasChanged();
    return std::ranges::any_of(parts, [](const CompositePart& part) { return part.control->HasChanged(); });
}

InputValue ResolvedBinding::Read(const Source& source) {
    // A null control occurs only in the source that Resolve adds for a composite, so `composite`
    // is set here.
    const InputValue value = source.control ? source.control->Value() : composite->Read(parts);
    return processor ? processor->Process(value) : value;
}

} // namespace Engine
