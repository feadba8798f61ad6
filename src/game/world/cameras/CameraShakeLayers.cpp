/*
 * Shakes an object or a camera by playing three curves over time. Play starts a coroutine that
 * raises onLoop with the axis values every frame, and each subclass subscribes an Apply method to
 * that event and adds the values to a stored rest pose. The base stores its rest pose in OnCreate
 * and returns to it at a reset or when disabled. The isPlaying flag lets one play run at a time,
 * and playingLoop does the same for loops. Both must be cleared whenever the coroutines that they
 * describe are stopped for good.
 */
#include "game/world/cameras/CameraShakeLayers.h"

#include "engine/base/Time.h"
#include "engine/scene/Transform.h"
#include "game/saving/options/PlayerOptions.h"

namespace Marovane::World {
namespace {

constexpr float lerpResetSeconds = 0.1f;

} // namespace

void CameraShakeLayer::Describe(TypeBuilder<CameraShakeLayer>& type) {
    type.Field("useX", &CameraShakeLayer::useX);
    type.Field("useY", &CameraShakeLayer::useY);
    type.Field("useZ", &CameraShakeLayer::useZ);
    type.Field("xCurve", &CameraShakeLayer::xCurve);
    type.Field("yCurve", &CameraShakeLayer::yCurve);
    type.Field("zCurve", &CameraShakeLayer::zCurve);
    type.Field("xMultiplier", &CameraShakeLayer::xMultiplier);
    type.Field("yMultiplier", &CameraShakeLayer::yMultiplier);
    type.Field("zMultiplier", &CameraShakeLayer::zMultiplier);
    type.Field("resetMode", &CameraShakeLayer::resetMode);
    type.Field("playbackSpeed", &CameraShakeLayer::playbackSpeed).Range(0.01f, 100.0f);
    type.Field("onStart", &CameraShakeLayer::onStart);
    type.Field("onReset", &CameraShakeLayer::onReset);
    type.Field("onStopLoop", &CameraShakeLayer::onStopLoop);
    type.Field("onStartLoop", &CameraShakeLayer::onStartLoop);
    type.Field("onLoop", &CameraShakeLayer::onLoop);

    type.Method("Play", &CameraShakeLayer::PlayBound);
    type.Method("PlayFor", &CameraShakeLayer::PlayForBound);
    type.Method("PlayLoop", &CameraShakeLayer::PlayLoopBound);
    type.Method("StopLoop", &CameraShakeLayer::StopLoop);
    type.Method("ResetPositionAndRotation", &CameraShakeLayer::ResetPositionAndRotation);
}

Curve CameraShakeLayer::DefaultCurve() {
    return Curve(
        {{.time = 0.0f, .value = 0.0f}, {.time = 0.5f, .value = 1.0f}, {.time = 1.0f, .value = 0.0f}});
}

float CameraShakeLayer::Duration() const {
    // A disabled axis counts as 0. With x ending at 1, y at 2 and z disabled, the longest is 2,
    // and a playback speed of 2 gives a duration of 1.
    const float longest = std::max(
        {useX ? xCurve.EndTime() : 0.0f, useY ? yCurve.EndTime() : 0.0f, useZ ? zCurve.EndTime() : 0.0f});
    return longest / playbackSpeed;
}

bool CameraShakeLayer::IsShakeAllowed() {
    return Saving::PlayerOptions::ScreenShake();
}

void CameraShakeLayer::OnCreate() {
    localStartpos = GetTransform().LocalPosition();
    localStartRot = GetTransform().LocalRotation();
}

void CameraShakeLayer::OnDisable() {
    // The loop stays marked, so that it is not started twice: only StopLoop clears it.
    StopAllCoroutines();
    // The stopped coroutines can no longer put the object back or clear isPlaying, so both happen
    // here, without a lerp and without raising onReset.
    GetTransform().SetLocalPosition(localStartpos);
    GetTransform().SetLocalRotation(localStartRot);
    isPlaying = false;
}

std::optional<RoutineHandle> CameraShakeLayer::Play(float duration, bool resetWhenDone) {
    // The coroutine is not started on an inactive object, and the caller gets an empty optional in
    // place of a handle.
    if (!Owner().IsActiveInHierarchy())
        return std::nullopt;
    return StartCoroutine(PlayRoutine(duration, resetWhenDone));
}

float CameraShakeLayer::AxisValue(bool use, const Curve& curve, float multiplier, float share) const {
    // The share is scaled to each curve's own end, so curves of different lengths all finish
    // together: at a share of 0.5, a curve ending at 2 is read at 1 and one ending at 1 is read at
    // 0.5.
    return use ? curve.Evaluate(share * curve.EndTime()) * multiplier : 0.0f;
}

Routine CameraShakeLayer::PlayRoutine(float duration, bool resetWhenDone) {
    if (isPlaying)
        co_return;

    float timer = 0.0f;
    // Set before the event, so that a listener of onStart that calls Play does not begin a second
    // run.
    isPlaying = true;
    onStart.Raise();

    // A duration of 0 or less skips the loop, which also avoids dividing by zero.
    while (timer < duration) {
        // Playback speed acts here as well as in Duration. For a curve of 1 second at speed 2, the
        // default duration is 0.5 and the timer runs twice as fast, so the play takes about 0.25
        // seconds.
        timer += Time::Delta() * playbackSpeed;
        // The last step can pass 1, since the timer grows before the share is taken: 0.98 plus a
        // frame of 0.05 gives 1.03 for a duration of 1.
        const float share = timer / duration;
        onLoop.Raise(AxisValue(useX, xCurve, xMultiplier, share), AxisValue(useY, yCurve, yMultiplier, share),
                     AxisValue(useZ, zCurve, zMultiplier, share));
        co_await NextFrame{};
    }

    // With a reset, isPlaying is cleared in FinishReset, so new plays are refused until a lerp
    // back is done. Without one, the object stays at the last values and onReset is not raised.
    if (resetWhenDone)
        ResetPositionAndRotation();
    else
        isPlaying = false;
}

RoutineHandle CameraShakeLayer::PlayLoop() {
    return StartCoroutine(LoopRoutine());
}

Routine CameraShakeLayer::LoopRoutine() {
    if (playingLoop)
        co_return;

    onStartLoop.Raise();
    playingLoop = true;
    for (;;) {
        // Read again on every round, so changes to curves or speed take effect from the next one.
        const float duration = Duration();
        // Played without a reset, so that rounds follow each other without a return to the rest
        // pose between them. If the previous play is still running, this one ends at once and the
        // loop simply waits again.
        Play(duration, false);
        co_await WaitSeconds{duration};
    }
}

void CameraShakeLayer::StopLoop() {
    // Must come before the reset, which may start a coroutine of its own that would otherwise be
    // stopped too.
    StopAllCoroutines();
    ResetPositionAndRotation();
    playingLoop = false;
    // Raised without waiting for a lerp, so in that mode onStopLoop comes before the object is
    // back at rest.
    onStopLoop.Raise();
}

void CameraShakeLayer::ResetPositionAndRotation() {
    // A lerp needs a coroutine and so an active object; otherwise the pose is set at once,
    // whatever the mode.
    if (resetMode == ResetMode::Lerp && Owner().IsActiveInHierarchy()) {
        StartCoroutine(LerpResetRoutine());
        return;
    }

    GetTransform().SetLocalPosition(localStartpos);
    GetTransform().SetLocalRotation(localStartRot);
    FinishReset();
}

Routine CameraShakeLayer::LerpResetRoutine() {
    const Vec3 fromPosition = GetTransform().LocalPosition();
    const Quat fromRotation = GetTransform().LocalRotation();
    float elapsed = 0.0f;
    while (elapsed < lerpResetSeconds) {
        elapsed += Time::Delta();
        const float share = std::clamp(elapsed / lerpResetSeconds, 0.0f, 1.0f);
        GetTransform().SetLocalPosition(glm::mix(fromPosition, localStartpos, share));
        GetTransform().SetLocalRotation(Nlerp(fromRotation, localStartRot, share));
        co_await NextFrame{};
    }

    // Sets the exact rest pose, so that no rounding from the interpolation is left behind.
    GetTransform().SetLocalPosition(localStartpos);
    GetTransform().SetLocalRotation(localStartRot);
    FinishReset();
}

void CameraShakeLayer::FinishReset() {
    isPlaying = false;
    onReset.Raise();
}

void CameraShakeLerpLayer::OnStart() {
    onLoop.Add(this, &CameraShakeLerpLayer::Apply);
}

void CameraShakeLerpLayer::Apply(float x, float y, float z) {
    // The offset is added to the rest position and not to the current one, so frames do not add up
    // and a value of 0 means no offset.
    if (IsShakeAllowed())
        GetTransform().SetLocalPosition(localStartpos + Vec3(x, y, z));
}

void CameraShakeRotationLayer::OnStart() {
    onLoop.Add(this, &CameraShakeRotationLayer::Apply);
}

void CameraShakeRotationLayer::Apply(float x, float y, float z) {
    // Starts from the rest rotation every frame, so the turn does not accumulate.
    if (IsShakeAllowed())
        GetTransform().SetLocalRotation(localStartRot * FromEuler({x, y, z}));
}

void CameraShakeDirectionalLayer::Describe(TypeBuilder<CameraShakeDirectionalLayer>& type) {
    type.Base<CameraShakeLayer>();
    type.Field("direction", &CameraShakeDirectionalLayer::direction);
    type.Method("PlayTowards", &CameraShakeDirectionalLayer::PlayTowards);
}

void CameraShakeDirectionalLayer::PlayTowards(Vec3 towards, bool resetWhenDone) {
    // Apply reads the direction every frame, so this also redirects a play that is already
    // running, although the new Play then ends at once.
    direction = towards;
    Play(Duration(), resetWhenDone);
}

void CameraShakeDirectionalLayer::OnStart() {
    // A rest position of this layer's own, taken at OnStart and so possibly different from the one
    // that the base took in OnCreate.
    startPos = GetTransform().LocalPosition();
    onLoop.Add(this, &CameraShakeDirectionalLayer::Apply);
}

void CameraShakeDirectionalLayer::Apply(float x, float, float) {
    if (IsShakeAllowed())
        GetTransform().SetLocalPosition(startPos + direction * x);
}

void CameraShakeDirectionalRotationLayer::Describe(TypeBuilder<CameraShakeDirectionalRotationLayer>& type) {
    type.Base<CameraShakeLayer>();
    type.Field("direction", &CameraShakeDirectionalRotationLayer::direction);
    type.Method("PlayTowards", &CameraShakeDirectionalRotationLayer::PlayTowards);
}

void CameraShakeDirectionalRotationLayer::PlayTowards(Vec3 towards, bool resetWhenDone) {
    direction = towards;
    Play(Duration(), resetWhenDone);
}

void CameraShakeDirectionalRotationLayer::OnStart() {
    startRot = GetTransform().LocalRotation();
    onLoop.Add(this, &CameraShakeDirectionalRotationLayer::Apply);
}

void CameraShakeDirectionalRotationLayer::Apply(float x, float, float) {
    // The direction is a target rotation and not an offset: x at 0 gives the start rotation, 1
    // gives the target, and 0.5 lies between them.
    if (IsShakeAllowed())
        GetTransform().SetLocalRotation(NlerpUnclamped(startRot, FromEuler(direction), x));
}

void CameraShakeFOVLayer::Describe(TypeBuilder<CameraShakeFOVLayer>& type) {
    type.Base<CameraShakeLayer>();
    type.Field("fieldOfViewMulti", &CameraShakeFOVLayer::fieldOfViewMulti);
}

void CameraShakeFOVLayer::OnStart() {
    // Only the x curve drives the field of view.
    useY = false;
    useZ = false;

    cam = FindCamera(false);
    if (cam)
        SetUp();
    else
        StartCoroutine(WaitForCamera());
}

Camera* CameraShakeFOVLayer::FindCamera(bool childrenFirst) const {
    Camera* below = Owner().GetComponentInChildren<Camera>(Inactive::Include);
    Camera* main = Camera::Main();
    // The first search prefers the main camera, while the search repeated by WaitForCamera prefers
    // one below this object, inactive ones included. Either falls back to the other.
    return childrenFirst ? (below ? below : main) : (main ? main : below);
}

Routine CameraShakeFOVLayer::WaitForCamera() {
    while (!cam) {
        cam = FindCamera(true);
        co_await NextFrame{};
    }
    SetUp();
}

void CameraShakeFOVLayer::SetUp() {
    isSetUp = true;
    // The view to return to is taken once, here, whereas startFOV is taken anew at the start of
    // each play.
    resetFOV = cam->fieldOfView;

    onStart.Add(this, [this] {
        if (cam)
            startFOV = cam->fieldOfView;
    });
    onLoop.Add(this, [this](float x, float, float) {
        // With a start of 60, a multiplier of 0.05 and x at 1, the field of view becomes 63. It is
        // computed from the start value, so it does not grow from frame to frame.
        if (cam && IsShakeAllowed())
            cam->fieldOfView = startFOV + fieldOfViewMulti * startFOV * x;
    });
    onReset.Add(this, [this] {
        if (startFOV != resetFOV)
            startFOV = resetFOV;
        if (cam)
            cam->fieldOfView = resetFOV;
    });
}

void CameraShakeFOVLayer::OnDisable() {
    // The base stops the coroutines and restores the pose but raises no onReset, so the handler
    // that restores the field of view does not run and this method has to do it.
    CameraShakeLayer::OnDisable();

    // Before the set-up there is no field of view to go back to, and perhaps no camera.
    if (isSetUp && cam)
        cam->fieldOfView = resetFOV;
}

} // namespace Marovane::World
