#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/assets/Asset.h"

#include <optional>

namespace Engine {

/// Where and how a copy is put into the world.
struct Spawn {
    GameObject* parent = nullptr; ///< The top of the active scene if none.
    std::optional<Vec3>
        position; ///< In the world. Without one, the copy keeps the original's local position.
    std::optional<Quat> rotation;
    std::optional<bool> active; ///< False lets the caller set fields before any callback runs.
};

/// Copies a live object or a template's, with everything below it. The copy has the authored fields only, and
/// its references to things inside the tree point into the copy. Its callbacks run inside the call.
GameObject& Instantiate(const GameObject& original, const Spawn& spawn = {});

Component& InstantiateComponent(const Component& original, const Spawn& spawn);

/// Copies the component's object and answers the copy's matching component.
template<std::derived_from<Component> T>
T& Instantiate(const T& original, const Spawn& spawn = {}) {
    return static_cast<T&>(InstantiateComponent(original, spawn));
}

/// A tree of objects, written in data, that lies in no scene and is there to be copied.
class Template : public Asset {
public:
    /// For reading and copying only.
    GameObject& Root() const;

    GameObject& Instantiate(const Spawn& spawn = {}) const { return Engine::Instantiate(Root(), spawn); }

    void Read(const DataNode& node, DataReader& reader) override;
    void CopyFrom(const Object& original, const CloneMap& clones) override;
    void DropReferences() override { root.reset(); }

private:
    friend class TemplateReader;

    std::unique_ptr<GameObject> root;
    bool isComplete = false;
};

/// A template whose root's children are the objects of a scene. Written `!Scene`, in data/scenes/.
class SceneAsset : public Template {};

} // namespace Engine
