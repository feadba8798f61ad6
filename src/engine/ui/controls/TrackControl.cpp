/*
 * Turns presses, drags and arrow moves into a share of the track, which goes to the derived
 * control through SetNormalizedValue. The derived control stores it and calls ShowValue, which
 * places the handle by its anchors. ShareAt is the inverse of that placing, so the two must agree
 * on how much of the track the handle covers.
 */
#include "engine/ui/controls/TrackControl.h"

namespace Engine {

TrackControl::TrackControl() {
    pressedScale = 1.0f;
}

void TrackControl::OnPointerDown(PointerEventData& event) {
    Selectable::OnPointerDown(event);

    const std::optional<float> share = ShareAt(event);
    const bool isOnHandle = handle && handle->ContainsScreenPoint(event.position, event.PressEventCamera());
    // Grabbed at 0.53 while the value is 0.5, the offset is -0.03, and a drag to 0.63 gives 0.6.
    // Off the handle it must be zero before OnDrag runs below, so that the value jumps to the
    // pointer.
    grabOffset = share && isOnHandle ? NormalizedValue() - *share : 0.0f;
    if (!isOnHandle)
        OnDrag(event);
}

void TrackControl::OnDrag(PointerEventData& event) {
    const std::optional<float> share = ShareAt(event);
    if (share && Accepts(event))
        SetNormalizedValue(Clamp01(*share + grabOffset));
}

void TrackControl::OnMove(AxisEventData& event) {
    const bool isUp = event.moveDir == (vertical ? MoveDirection::Up : MoveDirection::Right);
    const bool isDown = event.moveDir == (vertical ? MoveDirection::Down : MoveDirection::Left);
    // Moves across the track, or while the control is not interactable, are left to Selectable.
    if ((isUp || isDown) && IsInteractable())
        SetNormalizedValue(Clamp01(SteppedShare(isUp)));
    else
        Selectable::OnMove(event);
}

float TrackControl::SteppedShare(bool isUp) const {
    const float step = StepShare();
    const float share = NormalizedValue();
    const float marks = std::round(1.0f / step);
    // Steps that do not divide the track evenly are simply added: 0.3 gives 3 marks, which reach
    // only 0.9.
    if (step <= 0.0f || marks < 1.0f || std::abs(marks * step - 1.0f) > 1e-4f)
        return share + (isUp ? step : -step);

    // Counted in marks and divided afresh, so that three tenths down from the top is the 0.7 that the text of
    // an options file says, not the 0.6999999 that adding tenths gathers. From between two marks, a step goes to
    // the next one that way.
    constexpr float nearMark = 1e-3f;
    const float counted = share * marks;
    // With ten marks, 0.74 counts as 7.4 and goes up to 8 or down to 7. The tolerance makes 6.9999
    // count as mark 7, so that a step up from it gives 8 and not 7 again.
    const float next = isUp ? std::floor(counted + nearMark) + 1.0f : std::ceil(counted - nearMark) - 1.0f;
    return next / marks;
}

void TrackControl::ShowValue() {
    // The handle's start runs only over what it leaves free: covering 0.25 of the track, it spans
    // 0.75 to 1 at the full value.
    const float start = NormalizedValue() * (1.0f - HandleShare());
    Span(handle, start, start + HandleShare());
}

void TrackControl::OnEnable() {
    Selectable::OnEnable();
    ShowValue();
}

void TrackControl::Span(const Handle<RectTransform>& part, float from, float to) const {
    if (!part)
        return;

    Vec2 min = part->AnchorMin();
    Vec2 max = part->AnchorMax();
    min[TrackAxis()] = from;
    max[TrackAxis()] = to;
    part->SetAnchors(min, max);
}

std::optional<float> TrackControl::ShareAt(const PointerEventData& event) const {
    const RectTransform& track = handle && handle->ParentRect() ? *handle->ParentRect() : GetRect();
    const std::optional<Vec2> point = track.ScreenToLocalPoint(event.position, event.PressEventCamera());
    const float length = track.Size()[TrackAxis()];
    const float travel = length * (1.0f - HandleShare());
    // A handle that fills its track has nowhere to go, and dividing by its travel would fail.
    if (!point || travel <= 0.0f)
        return std::nullopt;
    // Measured to the handle's centre: on a track of 200 with a handle share of 0.25, the travel
    // is 150, and a pointer at 100 gives (100 - 25) / 150 = 0.5. The result may lie outside 0 to
    // 1, so OnDrag clamps it.
    return ((*point - track.LocalRect().Min())[TrackAxis()] - length * HandleShare() / 2.0f) / travel;
}

void TrackControl::Describe(TypeBuilder<TrackControl>& type) {
    type.Base<Selectable>();
    type.Field("handle", &TrackControl::handle);
    type.Field("vertical", &TrackControl::vertical);
    type.Field("onValueChanged", &TrackControl::onValueChanged);
}

} // namespace Engine
