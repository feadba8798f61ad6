#pragma once

#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace Marovane::UI {

/// For interface pieces that stand in the town: they should not throw shadows on it. Reaches the meshes of
/// its object and of the children that are active when it is created.
class DisableChildShadowcasting final : public Component {
public:
    static void Describe(TypeBuilder<DisableChildShadowcasting>&) {}

private:
    void OnCreate() override {
        for (MeshRenderer* renderer : Owner().GetComponentsInChildren<MeshRenderer>())
            renderer->castsShadows = false;
    }
};

/// On a mesh that fakes ambient occlusion under an object: the phone's build draws no such mesh.
class DisableFakeAOMobile final : public Component {
public:
    static void Describe(TypeBuilder<DisableFakeAOMobile>&) {}

private:
    void OnCreate() override {
        if (auto* renderer = Owner().GetComponent<MeshRenderer>())
            renderer->SetEnabled(false);
    }
};

} // namespace Marovane::UI
