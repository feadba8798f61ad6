/*
 * Puts copies of object trees into the world and fills templates. Both ways of instantiating clone
 * the whole object and then go through Place, which attaches the copy switched off, positions it
 * and only then restores its active state. A template gets its own tree from TemplateReader or by
 * cloning another template's.
 */
#include "engine/scene/Template.h"

#include "engine/scene/Scenes.h"
#include "engine/scene/TemplateReader.h"

namespace Engine {
namespace {

/// Puts a fresh copy in its place while it is still switched off, so that OnCreate sees where it is.
GameObject& Place(std::unique_ptr<GameObject> copy, const Spawn& spawn) {
    // Read before the copy is switched off, which would overwrite it.
    const bool active = spawn.active.value_or(copy->IsActiveSelf());
    copy->SetActive(false);

    GameObject& object =
        spawn.parent ? spawn.parent->Adopt(std::move(copy)) : Scenes::Active().Adopt(std::move(copy));
    if (spawn.position)
        object.GetTransform().SetPosition(*spawn.position);
    if (spawn.rotation)
        object.GetTransform().SetRotation(*spawn.rotation);

    object.SetActive(active);
    return object;
}

} // namespace

GameObject& Instantiate(const GameObject& original, const Spawn& spawn) {
    return Place(original.Clone(), spawn);
}

Component& InstantiateComponent(const Component& original, const Spawn& spawn) {
    const auto siblings = original.Owner().Components();
    std::unique_ptr<GameObject> copy = original.Owner().Clone();
    // Matched by index: the original at index 2 gives the copy's component at index 2. The
    // reference survives the move below, which passes on ownership but leaves the object where it
    // is.
    Component& match = *copy->Components()[std::ranges::find(siblings, &original) - siblings.begin()];
    Place(std::move(copy), spawn);
    return match;
}

GameObject& Template::Root() const {
    if (!root)
        throw std::logic_error(fmt::format("The template '{}' is needed before it has been read.", Name()));
    return *root;
}

void Template::Read(const DataNode& node, DataReader& reader) {
    TemplateReader(reader.fileKey).Read(node, *this);
}

void Template::CopyFrom(const Object& original, const CloneMap&) {
    root = static_cast<const Template&>(original).Root().Clone();
    isComplete = true;
}

} // namespace Engine
