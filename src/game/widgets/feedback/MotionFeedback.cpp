/*
 * Runs the timed motions of widgets that react to a state or a toggle. A change only records the
 * new direction and restarts a timer; in the late updates that follow, the timer hands out a share
 * and the pose moves by it towards its target. Once the timer gives no share, the pose is left
 * alone until the next change.
 */
#include "game/widgets/feedback/MotionFeedback.h"

#include "engine/base/Time.h"

namespace Marovane::UI {
namespace {

/// Angles read back from 0 to 360, so a plain blend towards -10 would go the long way round.
Vec3 BlendAngles(Vec3 from, Vec3 to, float share) {
    return {LerpAngle(from.x, to.x, share), LerpAngle(from.y, to.y, share), LerpAngle(from.z, to.z, share)};
}

} // namespace

std::optional<float> FeedbackTimer::Advance(float duration) {
    // The elapsed time begins at infinity, so nothing moves before the first Restart.
    if (elapsed >= duration)
        return std::nullopt;

    // A duration of 0 has already returned, so the division is defined. With 0.2 seconds and
    // frames of 0.05 the shares are 0.25, 0.5, 0.75 and 1, and the last lands on the target.
    elapsed += Time::Delta();
    return Clamp01(elapsed / duration);
}

void UIMotion::OnStateChanged(bool active) {
    isActive = active;
    timer.Restart();
}

void UIMotion::OnLateUpdate() {
    if (const auto share = timer.Advance(Duration()))
        Set(Blend(isActive ? Target() : start, *share));
}

void UIScale::Describe(TypeBuilder<UIScale>& type) {
    type.Base<UIStateListener>();
    type.Field("scaleModif", &UIScale::scaleModif);
    type.Field("scaleTime", &UIScale::activeTime);
    type.Field("resetTime", &UIScale::resetTime);
}

void UIHoverScale::Describe(TypeBuilder<UIHoverScale>& type) {
    type.Base<UIStateListener>();
    type.Field("hoverScale", &UIHoverScale::scaleModif);
    type.Field("scaleTime", &UIHoverScale::activeTime);
}

void UIOffset::Describe(TypeBuilder<UIOffset>& type) {
    type.Base<UIStateListener>();
    type.Field("offsetModif", &UIOffset::offsetModif);
    type.Field("offsetTime", &UIOffset::activeTime);
    type.Field("resetTime", &UIOffset::resetTime);
}

Vec3 UIRotate::Blend(Vec3 to, float share) const {
    return BlendAngles(Current(), to, share);
}

void UIRotate::Describe(TypeBuilder<UIRotate>& type) {
    type.Base<UIStateListener>();
    type.Field("rotateModif", &UIRotate::rotateModif);
    type.Field("rotateTime", &UIRotate::activeTime);
}

void UIToggleRotate::OnLateUpdate() {
    if (const auto share = timer.Advance(rotateTime)) {
        // The target is built from the angles kept at the start, not the present ones, so repeated
        // switching cannot add up turns.
        const Vec3 target = toggleButton->IsOn() ? startRot + newRot : startRot;
        GetTransform().SetLocalEulerAngles(BlendAngles(GetTransform().LocalEulerAngles(), target, *share));
    }
}

void UIToggleRotate::Describe(TypeBuilder<UIToggleRotate>& type) {
    type.Field("toggleButton", &UIToggleRotate::toggleButton).Required();
    type.Field("newRot", &UIToggleRotate::newRot);
    type.Field("rotateTime", &UIToggleRotate::rotateTime);
    type.Method("OnValueChanged", &UIToggleRotate::OnValueChanged);
}

} // namespace Marovane::UI
