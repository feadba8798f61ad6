#include "engine/ui/controls/TrackControl.h"

namespace Engine {

TrackControl::TrackControl() {
    pressedScale = 1.0f;
}

void TrackControl::OnPointerDown(PointerEventData& event) {
    Selectable::OnPointerDown(event);

    const std::optional<float> share = ShareAt(event);
    const bool isOnHandle = handle && handle->ContainsScreenPoint(event.position, event.PressEventCamera());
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
    if ((isUp || isDown) && IsInteractable())
        SetNormalizedValue(Clamp01(NormalizedValue() + (isUp ? StepShare() : -StepShare())));
    else
        Selectable::OnMove(event);
}

void TrackControl::ShowValue() {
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
    if (!point || travel <= 0.0f)
        return std::nullopt;
    return ((*point - track.LocalRect().Min())[TrackAxis()] - length * HandleShare() / 2.0f) / travel;
}

void TrackControl::Describe(TypeBuilder<TrackControl>& type) {
    type.Base<Selectable>();
    type.Field("handle", &TrackControl::handle);
    type.Field("vertical", &TrackControl::vertical);
    type.Field("onValueChanged", &TrackControl::onValueChanged);
}

} // namespace Engine
