/*
 * Holds a value and a size, each clamped to 0 to 1, and calls ShowValue after storing either; only
 * SetValue raises onValueChanged.
 */
#include "engine/ui/controls/Scrollbar.h"

namespace Engine {

namespace {

/// However long the content, the handle stays large enough to grab.
constexpr float smallestHandleShare = 0.12f;

} // namespace

void Scrollbar::SetValue(float wanted) {
    const float before = value;
    SetValueWithoutNotify(wanted);
    // Compared after clamping, so at 1 a request for 1.4 raises nothing.
    if (value != before)
        onValueChanged.Raise(value);
}

void Scrollbar::SetValueWithoutNotify(float wanted) {
    if (std::isnan(wanted))
        return;

    value = Clamp01(wanted);
    ShowValue();
}

void Scrollbar::SetSize(float share) {
    size = Clamp01(share);
    ShowValue();
}

void Scrollbar::Style(DrawState& state) const {
    TrackControl::Style(state);
    if (size >= 1.0f)
        state.tint.a = 0.0f;
}

// A size of 0.05 gives 0.12 here, while Size() still reports 0.05.
float Scrollbar::HandleShare() const {
    return std::max(size, smallestHandleShare);
}

void Scrollbar::Describe(TypeBuilder<Scrollbar>& type) {
    type.Base<TrackControl>();
    type.Field("value", &Scrollbar::value).Range(0.0f, 1.0f);
    type.Field("size", &Scrollbar::size).Range(0.0f, 1.0f);
    type.Method("SetValue", &Scrollbar::SetValue);
}

} // namespace Engine
