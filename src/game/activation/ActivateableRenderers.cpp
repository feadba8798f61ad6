#include "game/activation/ActivateableRenderers.h"

#include "engine/animation/Animator.h"
#include "engine/graphics/Renderer.h"
#include "game/activation/Activator.h"

namespace Marovane::Activation {

namespace {

constexpr float alwaysShownWithin = 9.0f;
constexpr float shortestShowing = 3.0f;

// Negative margins widen the view.
constexpr float marginToShow = -0.1f;
constexpr float marginToHide = -0.3f;

} // namespace

void ActivateableRenderer::Describe(TypeBuilder<ActivateableRenderer>& type) {
    type.Field("loadDistance", &ActivateableRenderer::loadDistance);
    type.Field("includeAnimators", &ActivateableRenderer::includeAnimators);
}

void ActivateableRenderer::Activate() {
    // Below an actor it is also switched on with the actor, wherever that stands, while its own registration is
    // a fresh one that the service has not activated. Out of reach it stays off, for the service to switch on
    // once it comes into view.
    if (!IsEligibleForActivation())
        return;

    SetPartsEnabled(true);
    unloadTimer.Reset();
}

bool ActivateableRenderer::IsEligibleForActivation() {
    // Shown by its actor, it is the service's to switch off again: otherwise it would stay on out of view until
    // it had been in view once more.
    return isShown || IsInReach();
}

bool ActivateableRenderer::IsInReach() {
    return Distance() < alwaysShownWithin || IsInView(marginToShow);
}

bool ActivateableRenderer::IsEligibleForDeactivation() {
    return !IsInView(marginToHide) && Distance() > alwaysShownWithin &&
           unloadTimer.Elapsed() > shortestShowing;
}

void ActivateableRenderer::OnCreate() {
    for (Renderer* renderer : Owner().GetComponentsInChildren<Renderer>())
        parts.emplace_back(renderer);

    if (!IsInReach())
        SetPartsEnabled(false);

    if (includeAnimators) {
        for (Animator* animator : Owner().GetComponentsInChildren<Animator>())
            parts.emplace_back(animator);
    }
}

void ActivateableRenderer::OnEnable() {
    Activator::Register(*this, *this, ActivationOrderIdConsts::OrderMisc);
    unloadTimer = Stopwatch::Create();
}

void ActivateableRenderer::OnDisable() {
    Activator::Deregister(*this);
}

float ActivateableRenderer::Distance() {
    return glm::distance(viewport->Position(), GetTransform().Position());
}

bool ActivateableRenderer::IsInView(float margin) {
    return viewport->Contains(GetTransform().Position(), margin) && Distance() <= loadDistance;
}

void ActivateableRenderer::SetPartsEnabled(bool enabled) {
    isShown = enabled;
    for (const Handle<Component>& part : parts) {
        if (part)
            part->SetEnabled(enabled);
    }
}

void ActivateableRendererMaterials::Describe(TypeBuilder<ActivateableRendererMaterials>& type) {
    type.Field("loadDistance", &ActivateableRendererMaterials::loadDistance);
    type.Field("loadViewport", &ActivateableRendererMaterials::loadViewport);
    type.Field("materials", &ActivateableRendererMaterials::materials);
}

void ActivateableRendererMaterials::Activate() {
    for (int slot = 0; slot < std::ssize(materials); ++slot)
        StartCoroutine(Load(slot));
}

void ActivateableRendererMaterials::Deactivate() {
    // A load that is still under way must not fill its slot afterwards.
    StopAllCoroutines();

    for (int slot = 0; slot < std::ssize(materials); ++slot)
        Fill(slot, nullptr);
}

void ActivateableRendererMaterials::OnEnable() {
    Activator::Register(*this, *this, ActivationOrderIdConsts::OrderSystems);
}

void ActivateableRendererMaterials::OnDisable() {
    Activator::Deregister(*this);
}

bool ActivateableRendererMaterials::IsWithin(float factor) {
    const Vec3 position = GetTransform().Position();
    const Vec2 fromMiddle = glm::abs(viewport->WorldToViewportPoint(position) * 2.0f - 1.0f);

    return fromMiddle.x < loadViewport.x * factor && fromMiddle.y < loadViewport.y * factor &&
           glm::distance(viewport->Position(), position) < loadDistance * factor;
}

Routine ActivateableRendererMaterials::Load(int slot) {
    const auto load = materials[slot].LoadAsync();
    co_await load;

    if (load->Result())
        Fill(slot, load->Result());
}

void ActivateableRendererMaterials::Fill(int slot, Ref<Material> material) {
    if (auto* renderer = Owner().GetComponent<Renderer>())
        renderer->SetSharedMaterial(std::move(material), slot);
}

} // namespace Marovane::Activation
