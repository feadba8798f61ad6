/*
 * Turns sticks and triggers into movement of a control on the same object. The rotater's knob is
 * placed outright from the stick's present position, whereas the scroll bar and the slider add a
 * step scaled by the frame time, so their speed does not hang on the frame rate. The slider works
 * in OnUpdate because it has to go on slowing down after the trigger is let go.
 */
#include "game/widgets/hotkeys/StickHotkeys.h"

#include "engine/base/Time.h"
#include "engine/ui/controls/Scrollbar.h"
#include "engine/ui/controls/Slider.h"
#include "game/widgets/space/UIOmniCanvasRotater.h"

namespace Marovane::UI {

// A finger on the knob goes before the stick, which would otherwise pull the knob back every frame.
void InvokeJoystickRotaterInputAction::OnAction(Vec2 stick) {
    auto& rotater = Owner().RequireComponent<UIOmniCanvasRotater>();
    if (rotater.IsHeld())
        return;

    const float reach = glm::length(stick);
    // Measures the push from the edge of the dead zone, so it does not start with a jump. With a
    // dead zone of 0.2, a reach of 0.6 evaluates the curve at 0.5.
    const float push =
        reach > deadzone ? animCurve.Evaluate(InverseLerp(deadzone, 1.0f, reach)) * strength : 0.0f;
    if (push != 0.0f)
        rotater.UseStick();
    // Written for a zero push as well, which brings the knob back to the middle once the stick is
    // let go.
    rotater.buttonPos = Normalized(stick) * push;
}

void InvokeJoystickRotaterInputAction::Describe(TypeBuilder<InvokeJoystickRotaterInputAction>& type) {
    type.Base<JoystickAction>();
    type.Field("strength", &InvokeJoystickRotaterInputAction::strength);
    type.Field("deadzone", &InvokeJoystickRotaterInputAction::deadzone);
    type.Field("animCurve", &InvokeJoystickRotaterInputAction::animCurve);
}

void InvokeJoystickScrollingInputAction::OnAction(Vec2 stick) {
    const float height = referenceRect->Size().y;
    if (!activeSlider || stick.y == 0.0f || height <= 0.0f)
        return;

    auto& bar = Owner().RequireComponent<Scrollbar>();
    // Dividing by the height turns points into a share of the bar: a full push at a sensitivity of
    // 200 over a height of 1000 moves it by 0.2 a second. The height check above keeps zero out of
    // the division.
    bar.SetValue(Clamp01(bar.Value() + stick.y * sensitivity * Time::Delta() / height));
}

void InvokeJoystickScrollingInputAction::Describe(TypeBuilder<InvokeJoystickScrollingInputAction>& type) {
    type.Base<JoystickAction>();
    type.Field("activeSlider", &InvokeJoystickScrollingInputAction::activeSlider);
    type.Field("referenceRect", &InvokeJoystickScrollingInputAction::referenceRect).Required();
    type.Field("sensitivity", &InvokeJoystickScrollingInputAction::sensitivity);
}

void InvokeSizeSliderInputAction::OnUpdate() {
    const float speed = IsSliding() ? Value() * changeMultiplier : 0.0f;
    // Pushing and coasting each keep their own velocity for SmoothDamp, so one phase does not
    // start with the other's. When coasting, the target speed is zero and smoothValue eases down
    // to it.
    float& velocity = IsSliding() ? pushedVelocity : coastingVelocity;
    smoothValue = SmoothDamp(smoothValue, speed, velocity, smoothTime, Time::Delta(), maxSpeed);

    auto& slider = Owner().RequireComponent<Slider>();
    // smoothValue is in shares of the range a second: at 0.5 on a slider from 0 to 50, it moves 25
    // units a second.
    slider.SetValue(slider.Value() + (slider.MaxValue() - slider.MinValue()) * smoothValue * Time::Delta());
}

void InvokeSizeSliderInputAction::Describe(TypeBuilder<InvokeSizeSliderInputAction>& type) {
    type.Base<SliderAction>();
    type.Field("changeMultiplier", &InvokeSizeSliderInputAction::changeMultiplier);
    type.Field("smoothTime", &InvokeSizeSliderInputAction::smoothTime);
    type.Field("maxSpeed", &InvokeSizeSliderInputAction::maxSpeed);
}

} // namespace Marovane::UI
