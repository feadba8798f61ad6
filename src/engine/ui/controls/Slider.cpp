/*
 * Keeps a number within a range and moves the fill and handle to match. The setters all end in
 * SetValueWithoutNotify, which rounds, clamps and redraws, while SetValue adds the event when the
 * stored number has changed.
 */
#include "engine/ui/controls/Slider.h"

namespace Engine {

namespace {

constexpr float heldHandleScale = 1.2f;

} // namespace

void Slider::SetValue(float wanted) {
    const float before = value;
    SetValueWithoutNotify(wanted);
    if (value != before)
        onValueChanged.Raise(value);
}

void Slider::SetValueWithoutNotify(float wanted) {
    // A NaN differs even from itself, so once stored it would make SetValue raise the event on
    // every call.
    if (std::isnan(wanted))
        return;

    // Rounded first and clamped last, so the bounds win: in a range of 0 to 2.5, 2.7 becomes 3 and
    // then 2.5.
    value = Clamp(wholeNumbers ? std::nearbyint(wanted) : wanted, minValue, maxValue);
    ShowValue();
}

void Slider::SetRange(float min, float max) {
    minValue = min;
    maxValue = max;
    SetValue(value);
}

void Slider::SetWholeNumbers(bool isOn) {
    wholeNumbers = isOn;
    SetValue(value);
}

float Slider::StepShare() const {
    // From 0 to 5 in whole numbers, a step is 1 / 5 = 0.2 of the track. An empty range would
    // divide by zero, and so takes the inherited step.
    return wholeNumbers && maxValue > minValue ? 1.0f / (maxValue - minValue) : TrackControl::StepShare();
}

void Slider::ShowValue() {
    TrackControl::ShowValue();
    Span(fill, 0.0f, NormalizedValue());
}

void Slider::DoStateTransition(SelectionState next, bool instant) {
    TrackControl::DoStateTransition(next, instant);
    if (handle)
        handle->SetLocalScale(Vec3(next == SelectionState::Pressed ? heldHandleScale : 1.0f));
}

void Slider::Describe(TypeBuilder<Slider>& type) {
    type.Base<TrackControl>();
    type.Field("value", &Slider::value);
    type.Field("minValue", &Slider::minValue);
    type.Field("maxValue", &Slider::maxValue);
    type.Field("wholeNumbers", &Slider::wholeNumbers);
    type.Field("fill", &Slider::fill);
    type.Method("SetValue", &Slider::SetValue);
}

} // namespace Engine
