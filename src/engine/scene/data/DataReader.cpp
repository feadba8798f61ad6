/*
 * Resolves what data refers to: assets by key, objects and components by path, and new objects by
 * type name. A reference inside a component is looked up among the objects around its owner,
 * unless it is a map with an `asset` key; without an owner it names an asset. FindObject locates
 * the object and PickFrom then chooses it or one of its components. Results are checked against
 * the WantedType, so that callers can cast them.
 */
#include "engine/scene/data/DataReader.h"

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/scene/Template.h"
#include "engine/scene/assets/Assets.h"
#include "engine/scene/data/TypeRegistry.h"

namespace Engine {
namespace {

using PathSteps = std::span<const std::string_view>;

// Once a step leads nowhere, `from` stays null through the remaining steps. With no steps the
// answer is `from` itself.
GameObject* Descend(GameObject* from, PathSteps steps) {
    for (const std::string_view step : steps) {
        if (from && step != ".")
            from = step == ".." ? from->Parent() : from->FindChild(step);
    }
    return from;
}

/// The objects that the path reaches from the shallowest level below `scope` where it reaches any.
std::vector<GameObject*> FindShallowest(GameObject& scope, PathSteps steps) {
    std::vector<GameObject*> found;
    for (std::vector<GameObject*> level{&scope}; found.empty() && !level.empty();) {
        std::vector<GameObject*> below;
        // The whole level is searched even after a match, so that the caller can notice an
        // ambiguous name. An object that fits the first step but not the rest does not count, and
        // the search goes on deeper. `scope` itself is not tested.
        for (GameObject* object : level) {
            for (GameObject* child : object->Children()) {
                below.push_back(child);
                if (GameObject* end = child->Name() == steps[0] ? Descend(child, steps.subspan(1)) : nullptr)
                    found.push_back(end);
            }
        }
        level = std::move(below);
    }
    return found;
}

GameObject& FindObject(const DataNode& node, GameObject& owner, std::string_view path) {
    const std::vector<std::string_view> steps = Split(path, '/');
    if (steps[0] == "." || steps[0] == "..") {
        if (GameObject* found = Descend(&owner, steps))
            return *found;
        node.Fail(fmt::format("there is no object at '{}'", path));
    }

    // Widens the search from the owner outwards, so nearer objects win over distant ones. At each
    // stage the objects below come before the scope itself. From Body inside Robot, "Robot/Arm"
    // finds nothing below either of them, then matches Robot itself and steps down to its child
    // Arm.
    for (GameObject* scope = &owner; scope; scope = scope->Parent()) {
        const std::vector<GameObject*> found = FindShallowest(*scope, steps);
        if (found.size() > 1)
            node.Fail(fmt::format("several objects are called '{}'; put a parent's name in front", path));
        if (!found.empty())
            return *found[0];
        if (GameObject* self =
                scope->Name() == steps[0] ? Descend(scope, std::span(steps).subspan(1)) : nullptr)
            return *self;
    }

    std::vector<std::string> names;
    owner.Root().Visit([&](GameObject& object) { names.push_back(object.Name()); }, Inactive::Include);
    node.Fail(DescribeUnknownName("object", path, names));
}

/// `choice` is empty, "Type" or "Type#2".
Object& PickFrom(const DataNode& node, GameObject& object, std::string_view choice, WantedType wanted) {
    if (choice.empty() && wanted.accepts(object))
        return object;

    const auto pieces = Split(choice, '#');
    const TypeInfo* type = choice.empty() ? nullptr : &Global<TypeRegistry>().Require(pieces[0], node);
    // Counts down the matching components: "Light#2" starts at 2 and takes the second Light, while
    // plain "Light" starts at 1. A number that cannot be parsed becomes 0, which the countdown
    // never hits, so the lookup fails.
    auto remaining = pieces.size() > 1 ? ParseInteger(pieces[1]).value_or(0) : 1;
    for (Component* component : object.Components()) {
        if (wanted.accepts(*component) && (!type || type->id == component->GetType().id) && --remaining == 0)
            return *component;
    }
    node.Fail(fmt::format("'{}' has no {}", object.Name(), type ? std::string(choice) : wanted.id.Name()));
}

bool MayBeMissing(WantedType wanted) {
    return Global<TypeRegistry>().AllowsMissing(wanted.id);
}

[[noreturn]] void FailMismatch(const DataNode& node, const Object& found, WantedType wanted) {
    node.Fail(fmt::format("expected {}, not {}", wanted.id.Name(), TypeId::OfObject(found).Name()));
}

} // namespace

std::string DataReader::ResolveKey(const DataNode& name) const {
    // In "levels/camp" the name "tree" is tried as "levels/camp/tree", "tree" and "levels/tree",
    // in that order. For a key without a slash, rfind gives npos, adding 1 wraps to 0, and the
    // folder is empty.
    const std::string folder = fileKey.substr(0, fileKey.rfind('/') + 1);
    for (const std::string& key : {fileKey + '/' + name.Text(), name.text, folder + name.text}) {
        if (Assets::Exists(key))
            return key;
    }
    name.Fail(DescribeUnknownName("asset", name.text, Assets::AllKeys()));
}

std::shared_ptr<const Asset> DataReader::ReadAsset(const DataNode& node, WantedType wanted) const {
    if (node.IsNull() && node.tag.empty())
        return nullptr;

    const bool isNamed = node.IsScalar() && node.tag.empty();
    Ref<Asset> asset;
    // For types that may be missing, a DataError from resolving or loading is logged and the
    // result is null. An asset of the wrong type still throws, as that check is outside the try.
    if (isNamed && MayBeMissing(wanted)) {
        try {
            asset = Assets::Load<Asset>(ResolveKey(node));
        } catch (const DataError& error) {
            Log::Error("{}", error.what());
            return nullptr;
        }
    } else {
        asset = isNamed ? Assets::Load<Asset>(ResolveKey(node)) : Assets::ReadInPlace(node, wanted, fileKey);
    }
    if (!wanted.accepts(*asset))
        FailMismatch(node, *asset, wanted);
    return asset;
}

Object* DataReader::ReadReference(const DataNode& node, WantedType wanted) const {
    if (node.IsNull())
        return nullptr;

    if (owner && !node.IsMap()) {
        const auto pieces = Split(node.Text(), ':');
        return &PickFrom(node, FindObject(node, *owner, pieces[0]), pieces.size() > 1 ? pieces[1] : "",
                         wanted);
    }

    const auto asset = Assets::Load<Asset>(ResolveKey(node.IsMap() ? node.At("asset") : node));
    if (wanted.accepts(*asset))
        return const_cast<Asset*>(asset.get());
    // With no choice given, this is the template's root object if it fits, or else its first
    // component that does.
    if (const auto* objects = dynamic_cast<const Template*>(asset.get()))
        return &PickFrom(node, objects->Root(), "", wanted);
    FailMismatch(node, *asset, wanted);
}

std::unique_ptr<Object> DataReader::Create(const DataNode& node, WantedType wanted) {
    const TypeRegistry& registry = Global<TypeRegistry>();
    // An untagged node can only make the wanted type itself, so an interface, which has no
    // `construct`, needs a tag. The type named by a tag is checked against the wanted one below.
    const TypeInfo* type = node.tag.empty() ? registry.Find(wanted.id) : &registry.Require(node.tag, node);
    if (!type || !type->construct)
        node.Fail(fmt::format("say which kind of {} this is, as in !TypeName", wanted.id.Name()));

    std::unique_ptr<Object> object = type->Create();
    if (!wanted.accepts(*object))
        FailMismatch(node, *object, wanted);
    return object;
}

} // namespace Engine
