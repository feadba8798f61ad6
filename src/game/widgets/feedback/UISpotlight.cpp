/*
 * Points one light at the control that asked for it last. Focus components enter and leave a list
 * as their state changes, and the front of that list sets the target, cone and intensity. Each
 * late update turns the light towards the target and fades its values in or out, while a mesh
 * copies the result as scale and opacity.
 */
#include "game/widgets/feedback/UISpotlight.h"

#include "engine/base/Time.h"
#include "engine/graphics/MeshRenderer.h"

namespace Marovane::UI {

void UISpotlightFocus::OnDisable() {
    // The base stops listening, so no later state change could withdraw this focus; it has to be
    // taken off the list here.
    UIStateListener::OnDisable();
    spotlight->UpdateSpotlightList(*this, false);
}

void UISpotlightFocus::Describe(TypeBuilder<UISpotlightFocus>& type) {
    type.Base<UIStateListener>();
    type.Field("target", &UISpotlightFocus::target);
    type.Field("spotlightSize", &UISpotlightFocus::spotlightSize);
    type.Field("intensity", &UISpotlightFocus::intensity);
}

void MonoUISpotlight::UpdateSpotlightList(Component& newFocus, bool add) {
    auto& focus = dynamic_cast<UISpotlightFocus&>(newFocus);
    // Destroyed entries go too, so the front can be used without a check. Removing the caller
    // first avoids duplicates and moves a repeated request to the front: with A before B, a
    // request by B gives B, A, and its withdrawal leaves A.
    std::erase_if(focuses, [&](const auto& listed) { return !listed || listed == &focus; });
    if (add)
        focuses.emplace(focuses.begin(), &focus);

    if (focuses.empty())
        return DeactivateLight();

    const UISpotlightFocus& newest = *focuses.front();
    RectTransform& target = newest.target ? *newest.target : RectTransform::Require(newest.Owner());
    SetNewFocus(target, newest.spotlightSize, newest.intensity);
}

void MonoUISpotlight::ClearList() {
    focuses.clear();
    DeactivateLight();
}

void MonoUISpotlight::SetNewFocus(RectTransform& target, float size, float intensity) {
    targetTrans = &target;
    spotAngle = size;
    targetIntensity = intensity == 0.0f ? startIntensity : intensity;
    lightActive = true;
    fade.Restart();
}

void MonoUISpotlight::DeactivateLight() {
    // The target is kept, so the light goes on following the control while it fades out.
    targetIntensity = 0.0f;
    lightActive = false;
    fade.Restart();
}

void MonoUISpotlight::OnLateUpdate() {
    const bool hasTarget = TurnToTarget();
    // Turning goes on after the fade has ended, so a moving control stays lit. Fading in waits for
    // something to turn to, but fading out does not need it.
    const auto share = hasTarget || !lightActive ? fade.Advance(fadeTime) : std::nullopt;
    if (!share)
        return;

    light->intensity = Lerp(light->intensity, targetIntensity, *share);
    if (lightActive) {
        constexpr float usualAngle = 8.0f;
        // The outer cone widens faster than the inner one. At a ratio of 1.2, an inner angle of 8
        // gives 9.6, and 16 gives 22.4.
        const float outerAngle = spotAngle * (1.0f + (outerAngleRatio - 1.0f) * spotAngle / usualAngle);
        light->innerSpotAngle = Lerp(light->innerSpotAngle, spotAngle, *share);
        light->spotAngle = Lerp(light->spotAngle, outerAngle, *share);
    }
}

bool MonoUISpotlight::TurnToTarget() {
    if (!targetTrans)
        return false;

    Transform& transform = GetTransform();
    const Vec3 toTarget =
        targetTrans->TransformPoint({targetTrans->LocalRect().Center(), 0.0f}) - transform.Position();
    // A zero vector has no direction to look in.
    if (toTarget == Vec3(0.0f))
        return false;

    transform.SetRotation(Nlerp(transform.Rotation(), LookRotation(toTarget), moveSpeed * Time::Delta()));
    return true;
}

void MonoUISpotlight::Describe(TypeBuilder<MonoUISpotlight>& type) {
    type.Field("light", &MonoUISpotlight::light).Required();
    type.Field("fadeTime", &MonoUISpotlight::fadeTime);
    type.Field("moveSpeed", &MonoUISpotlight::moveSpeed);
    type.Field("outerAngleRatio", &MonoUISpotlight::outerAngleRatio);
}

void FakeUISpotlight::OnFixedUpdate() {
    const auto* spotlight = Owner().GetComponentInParent<MonoUISpotlight>();
    auto* cone = Owner().GetComponentInChildren<MeshRenderer>();
    if (!spotlight || !cone)
        return;

    const Light& light = spotlight->GetLight();
    // An inner angle of 8 against a reference of 16 gives a scale of 0.5; at or above the
    // reference it stays at 1.
    GetTransform().SetLocalScale(Vec3(Clamp01(light.innerSpotAngle / referenceForScale)));
    cone->Properties().SetColor("_Color",
                                Color::white.WithAlpha(Clamp01(light.intensity / referenceForIntensity)));
}

void FakeUISpotlight::Describe(TypeBuilder<FakeUISpotlight>& type) {
    // Both ranges leave out 0 because OnFixedUpdate divides by these values.
    type.Field("referenceForScale", &FakeUISpotlight::referenceForScale).Range(0.001f, 180.0f);
    type.Field("referenceForIntensity", &FakeUISpotlight::referenceForIntensity).Range(0.001f, 1000.0f);
}

} // namespace Marovane::UI
