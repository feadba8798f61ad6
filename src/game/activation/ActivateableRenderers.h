#pragma once

#include "engine/graphics/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/assets/AssetReference.h"
#include "game/contracts/activation/IActivator.h"
#include "game/contracts/view/IViewport.h"
#include "game/core/injection/Inject.h"
#include "game/core/timing/Stopwatch.h"

namespace Marovane::Activation {

/// Runs the renderers and animators below it only while it is in view, or close to the camera. On a figure below
/// an actor, not on the actor's own object, where it would be the condition of the whole actor.
class ActivateableRenderer final : public Component, public IActivateable, public IActivationCondition {
public:
    float loadDistance = 50.0f;
    bool includeAnimators = true;

    static void Describe(TypeBuilder<ActivateableRenderer>& type);

    void Activate() override;
    void Deactivate() override { SetPartsEnabled(false); }
    bool IsEligibleForActivation() override;
    bool IsEligibleForDeactivation() override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    float Distance();
    bool IsInView(float margin);
    bool IsInReach();
    void SetPartsEnabled(bool enabled);

    InjectReference<IViewport> viewport;
    std::vector<Handle<Component>> parts;
    Stopwatch unloadTimer;
    bool isShown = true; ///< As its parts are authored, until it switches them.
};

/// Gives its renderer its materials only while it is near the view. It lets go at twice the limits at which
/// it loads, so that it does not flicker on the edge.
class ActivateableRendererMaterials final : public Component,
                                            public IActivateable,
                                            public IActivationCondition {
public:
    float loadDistance = 0.0f;
    Vec2 loadViewport{1.5f}; ///< From the middle of the view, whose edges are at 1.
    std::vector<AssetReference<Material>> materials;

    static void Describe(TypeBuilder<ActivateableRendererMaterials>& type);

    void Activate() override;
    void Deactivate() override;
    bool IsEligibleForActivation() override { return IsWithin(1.0f); }
    bool IsEligibleForDeactivation() override { return !IsWithin(2.0f); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool IsWithin(float factor);
    Routine Load(int slot);
    void Fill(int slot, Ref<Material> material);

    InjectReference<IViewport> viewport;
};

} // namespace Marovane::Activation
