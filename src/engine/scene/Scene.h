#pragma once

#include "engine/scene/GameObject.h"

namespace Engine {

/// The objects that are loaded and unloaded together. Scenes:: makes and owns these.
class Scene final : public Object {
public:
    /// The children of `contents` become its objects. They sleep until Wake.
    Scene(std::string name, std::unique_ptr<GameObject> contents);

    const std::string& Name() const { return top->Name(); }
    std::span<GameObject* const> Roots() const { return top->Children(); }

    /// Takes in an object from outside every scene.
    GameObject& Adopt(std::unique_ptr<GameObject> object) { return top->Adopt(std::move(object)); }

    void Wake() { top->RefreshActive(); }
    void DestroyObjects();

private:
    friend class GameObject;

    /// Hidden above the roots, so that they need no rules of their own.
    std::unique_ptr<GameObject> top;
};

} // namespace Engine
