/*
 * Moves the cloth, the loading text, the curtains' own camera and the post-process volumes as one.
 * Opening sets the animators, hides the text, switches the camera off and, unless told otherwise,
 * raises the volume weights from 0 to 1; closing reverses this and lowers the weights from
 * wherever they stand. Showing is separate from opening: it only switches renderers and an
 * optional group, without touching the animation.
 */
#include "game/venue/curtains/VenueCurtains.h"

#include "engine/animation/Animator.h"
#include "engine/base/Time.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/effects/PostProcessVolume.h"
#include "engine/scene/Scenes.h"

namespace Marovane::VenueFlow {

void VenueCurtains::Describe(TypeBuilder<VenueCurtains>& type) {
    type.Field("animatorLight", &VenueCurtains::animatorLight).Required();
    type.Field("animatorL", &VenueCurtains::animatorL).Required();
    type.Field("animatorR", &VenueCurtains::animatorR).Required();
    type.Field("stick", &VenueCurtains::stick).Required();
    type.Field("loadingText", &VenueCurtains::loadingText).Required();
    type.Field("disableGroup", &VenueCurtains::disableGroup);
    type.Field("isOpenAnimBool", &VenueCurtains::isOpenAnimBool);
}

void VenueCurtains::OnCreate() {
    // The first load never calls Close, yet the menu that wakes behind the cloth must not take taps.
    if (Scenes::Active().Name() == "_init") {
        stick->SetBool("isShowing", true);
        loadingText->Show();
    }

    cameraController = Owner().GetComponentInChildren<ICameraController>();
    // The controller is known only by its interface, so the cast is what reaches its transform.
    // Without a rig the curtains' own transform stands in, and Warp then puts the curtains
    // themselves at the given matrix.
    const auto* rig = dynamic_cast<Component*>(cameraController.Get());
    cameraTransform = rig ? &rig->GetTransform() : &GetTransform();

    // Gathered once, so a renderer added to the hierarchy later is not switched by SetShowing.
    for (Renderer* renderer : Owner().GetComponentsInChildren<Renderer>())
        renderers.emplace_back(renderer);
}

void VenueCurtains::Open(bool ignoreVolumeFade) {
    SetOpen(true);
    loadingText->Hide();

    if (!ignoreVolumeFade)
        FadeVolumeWeights(1.0f, 0.0f);
}

void VenueCurtains::Close() {
    SetOpen(false);
    loadingText->Show();
    FadeVolumeWeights(0.0f, std::nullopt);
}

void VenueCurtains::SetShowing(bool isShowing) {
    for (const Handle<Renderer>& renderer : renderers) {
        if (renderer)
            renderer->SetEnabled(isShowing);
    }

    if (disableGroup)
        disableGroup->SetActive(isShowing);
}

void VenueCurtains::Warp(const Mat4& cameraWorldMatrix) {
    // The root is placed so that the camera, not the root, lands on the given matrix. Without
    // rotation, a root at x = 10 with its camera at 12 gives an offset of -2; a target of 50 then
    // puts the root at 48 and the camera at 50.
    const Mat4 seenFromCamera = cameraTransform->WorldToLocal() * GetTransform().LocalToWorld();
    const Placement placement = Placement::FromMatrix(cameraWorldMatrix * seenFromCamera);
    GetTransform().SetPositionAndRotation(placement.position, placement.rotation);
}

void VenueCurtains::SetOpen(bool isOpen) {
    for (const Handle<Animator>& animator : {animatorLight, animatorL, animatorR})
        animator->SetBool(isOpenAnimBool, isOpen);

    if (cameraController)
        cameraController->SetActive(!isOpen);
}

void VenueCurtains::FadeVolumeWeights(float target, std::optional<float> start) {
    // Ends a fade still under way, which would otherwise write the same weights as the new one.
    // Closing halfway through an opening fade therefore starts near 0.5 and takes the full three
    // seconds to reach 0.
    StopAllCoroutines();

    for (PostProcessVolume* volume : Scenes::FindComponents<PostProcessVolume>())
        StartCoroutine(FadeVolumeWeight(volume, start.value_or(volume->weight), target));
}

Routine VenueCurtains::FadeVolumeWeight(Handle<PostProcessVolume> volume, float start, float target) {
    constexpr float seconds = 3.0f;

    // The handle is tested again after each wait, since the volume may go away with its scene
    // during the fade.
    for (float elapsed = 0.0f; volume && elapsed < seconds;) {
        elapsed += Time::Delta();
        volume->weight = Lerp(start, target, elapsed / seconds);
        co_await NextFrame{};
    }
}

} // namespace Marovane::VenueFlow
