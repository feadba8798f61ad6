/*
 * Picks the foremost virtual camera each frame and copies its shot, or a blend towards it, to this
 * object and the Camera found on or below it. Update switches first, then brings the virtual
 * cameras up to date, then blends, so a new shot is already worked out when it is first shown. A
 * share below 1 is what marks a blend as running.
 */
#include "engine/camera/CameraBrain.h"

#include "engine/base/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/FrameLoop.h"

namespace Engine {
namespace {

VirtualCamera* FindForemost() {
    VirtualCamera* foremost = nullptr;
    for (VirtualCamera* camera : VirtualCamera::All()) {
        // Among equal priorities the last one in the list wins.
        if (!foremost || camera->priority >= foremost->priority)
            foremost = camera;
    }
    return foremost;
}

} // namespace

void CameraBrain::Describe(TypeBuilder<CameraBrain>& type) {
    type.Field("defaultBlend", &CameraBrain::defaultBlend);
    type.Field("customBlends", &CameraBrain::customBlends);
}

void CameraBrain::OnEnable() {
    // The object's own pose fills the state, so CurrentState has a sensible answer before any
    // camera is live.
    state = {.rawPosition = GetTransform().Position(), .rawOrientation = GetTransform().Rotation()};
    if (const auto* camera = Owner().GetComponentInChildren<Camera>())
        state.fieldOfView = camera->fieldOfView;

    FrameLoop::On(FramePhase::Cameras).Add(this, &CameraBrain::Update);
}

void CameraBrain::OnDisable() {
    FrameLoop::On(FramePhase::Cameras).Remove(this, &CameraBrain::Update);
    live = nullptr;
    // Forgetting the name makes the first camera after enabling again a cut.
    lastLiveName.reset();
    share = 1.0f;
}

void CameraBrain::Update() {
    VirtualCamera* foremost = FindForemost();
    if (!foremost) {
        live = nullptr;
        share = 1.0f;
        heldSeconds += Time::Delta();
        return;
    }

    if (live != foremost)
        SwitchTo(*foremost);
    // Cameras that are not live are updated too, so an outgoing one keeps moving during the blend.
    for (VirtualCamera* camera : VirtualCamera::All())
        camera->UpdateState(Time::Delta());

    if (IsBlending()) {
        blendSeconds += Time::Delta();
        share = blend.ShareAfter(blendSeconds);
        if (outgoing && outgoing->IsActiveAndEnabled())
            outgoingState = outgoing->State();
    }
    state = IsBlending() ? CameraState::Blend(outgoingState, live->State(), share) : live->State();

    GetTransform().SetPositionAndRotation(state.FinalPosition(), state.FinalOrientation());
    if (auto* camera = Owner().GetComponentInChildren<Camera>())
        camera->fieldOfView = state.fieldOfView;
}

void CameraBrain::SwitchTo(VirtualCamera& next) {
    const std::string& name = next.Owner().Name();
    // This has to run before live is replaced below, as it hands over the camera being left.
    next.OnTransitionFrom(live.Get(), lastLiveName ? &state : nullptr);

    const CameraBlend* custom =
        lastLiveName && customBlends ? customBlends->Find(*lastLiveName, name) : nullptr;
    const CameraBlend chosen = custom ? *custom : defaultBlend;
    // After 2 s without a camera, a 0.8 s blend is skipped and share stays at 1, which is a cut;
    // after 0.5 s it would still blend from the held shot.
    const bool hasHeldLong = !live && heldSeconds > chosen.duration;
    if (lastLiveName && !hasHeldLong) {
        blend = chosen;

        // A blend that is cut short hands over from where it had got to.
        outgoing = IsBlending() ? nullptr : live;
        // The state still holds the last shot shown, so the picture does not jump.
        outgoingState = state;
        blendSeconds = 0.0f;
        share = 0.0f;
    }

    live = &next;
    lastLiveName = name;
    heldSeconds = 0.0f;
}

} // namespace Engine
