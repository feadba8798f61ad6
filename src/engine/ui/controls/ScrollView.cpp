/*
 * Scrolls the content by shifting its anchored position along one axis, and reads the offset back
 * from where the content lies each time it is needed. Drag, wheel, scroll bar and key selection
 * all end in MoveTo; all but the drag go through ScrollTo, which clamps the offset and clears the
 * velocity. OnLateUpdate first reveals a newly selected control, then either measures the speed of
 * the drag or lets Coast spend it, and last brings the scroll bar into line.
 */
#include "engine/ui/controls/ScrollView.h"

#include "engine/base/Time.h"
#include "engine/ui/events/EventSystem.h"

namespace Engine {

namespace {

constexpr float pointsPerNotch = 64.0f;
constexpr float frictionPerSecond = 3.0f;
constexpr float springSeconds = 0.09f;
constexpr float restingSpeed = 4.0f;
constexpr float restingDistance = 0.1f;

/// How quickly the speed of a drag follows the finger's, so that one that has stopped flicks nothing.
constexpr float speedTrackingPerSecond = 20.0f;

/// The furthest that content can be pulled past its end.
constexpr float longestStretch = 120.0f;

/// Offsets grow to the right and downwards, against the content's own movement.
const Vec2 contentPerOffset(-1.0f, 1.0f);

} // namespace

Vec2 ScrollView::Offset() const {
    const Rect view = Viewport().LocalRect();
    const Rect area = content->LocalRect();
    const Vec2 topLeft = Vec2(content->LocalPosition()) + Vec2(area.x, area.Max().y);

    Vec2 offset(0.0f);
    // Both corners are in the viewport's space, with y upwards: a content top that lies 50 above
    // the view's gives 50, and a left edge 30 to the left of the view's gives 30.
    offset[ScrollAxis()] = ((topLeft - Vec2(view.x, view.Max().y)) * contentPerOffset)[ScrollAxis()];
    return offset;
}

Vec2 ScrollView::MaxOffset() const {
    Vec2 most(0.0f);
    // Content of 500 in a view of 300 gives 200; shorter content gives 0, so the bounds in Clamped
    // never cross.
    most[ScrollAxis()] = std::max((content->Size() - Viewport().Size())[ScrollAxis()], 0.0f);
    return most;
}

void ScrollView::ScrollTo(Vec2 offset) {
    velocity = Vec2(0.0f);
    MoveTo(Clamped(offset));
}

void ScrollView::Reveal(const RectTransform& target) {
    const std::array<Vec3, 4> corners = target.WorldCorners();
    const Rect view = Viewport().LocalRect();
    const Vec2 before = glm::max(view.Min() - Vec2(Viewport().InverseTransformPoint(corners[0])), 0.0f);
    const Vec2 beyond = glm::max(Vec2(Viewport().InverseTransformPoint(corners[2])) - view.Max(), 0.0f);
    // A target that sticks out 40 below the view has a before.y of 40 and scrolls 40 further down;
    // one wholly in view adds nothing.
    ScrollTo(Offset() + (before - beyond) * contentPerOffset);
}

void ScrollView::OnInitializePotentialDrag(PointerEventData&) {
    velocity = Vec2(0.0f);
}

void ScrollView::OnBeginDrag(PointerEventData& event) {
    const std::optional<Vec2> pointer = PointerAt(event);
    if (!pointer || event.button != MouseButton::Left)
        return;

    isDragging = true;
    dragStartPointer = *pointer;
    dragStartOffset = previousOffset = Offset();
}

void ScrollView::OnDrag(PointerEventData& event) {
    const std::optional<Vec2> pointer = PointerAt(event);
    if (!pointer || !isDragging)
        return;

    const Vec2 wanted = dragStartOffset + (*pointer - dragStartPointer) * contentPerOffset;
    const Vec2 excess = wanted - Clamped(wanted);
    // Past the end the pull meets growing resistance: an excess of 120 shows as 40, one of 240 as
    // 60, and none reaches 120. Since wanted is counted from the start of the drag, the resistance
    // does not compound from event to event.
    MoveTo(Clamped(wanted) + excess / (2.0f + glm::abs(excess) / longestStretch));
}

void ScrollView::OnEndDrag(PointerEventData&) {
    isDragging = false;
}

void ScrollView::OnScroll(PointerEventData& event) {
    // An ordinary wheel also serves a view that scrolls sideways.
    ScrollTo(Offset() + (event.scrollDelta.x - event.scrollDelta.y) * pointsPerNotch);
}

void ScrollView::OnEnable() {
    UiElement::OnEnable();
    if (scrollbar)
        scrollbar->onValueChanged.Add(this, &ScrollView::FollowScrollbar);
}

void ScrollView::OnDisable() {
    isDragging = false;
    velocity = Vec2(0.0f);
    if (scrollbar)
        scrollbar->onValueChanged.Remove(this, &ScrollView::FollowScrollbar);
    UiElement::OnDisable();
}

void ScrollView::OnLateUpdate() {
    const float deltaTime = Time::UnscaledDelta();
    if (!content || deltaTime <= 0.0f)
        return;

    RevealSelection();
    if (isDragging)
        velocity =
            Lerp(velocity, (Offset() - previousOffset) / deltaTime, speedTrackingPerSecond * deltaTime);
    else
        Coast(deltaTime);

    previousOffset = Offset();
    UpdateScrollbar();
}

void ScrollView::Coast(float deltaTime) {
    const Vec2 offset = Offset();
    if (glm::distance(offset, Clamped(offset)) > restingDistance) {
        MoveTo(SmoothDamp(offset, Clamped(offset), velocity, springSeconds, deltaTime));
    } else if (glm::length(velocity) > restingSpeed) {
        // The exponential makes the slowing independent of the frame rate: about 5% of the speed
        // is left after a second.
        velocity *= std::exp(-frictionPerSecond * deltaTime);
        MoveTo(offset + velocity * deltaTime);
    }
}

void ScrollView::RevealSelection() {
    const EventSystem* events = EventSystem::Current();
    GameObject* selected = events && events->IsSteeredByKeys() ? events->CurrentSelected() : nullptr;
    if (selected == revealed.Get())
        return;

    // Only a move of the selection scrolls, so a drag that follows it is left alone.
    revealed = selected;
    if (selected && selected != &content->Owner() && selected->IsOrIsBelow(content->Owner()))
        Reveal(RectTransform::Require(*selected));
}

void ScrollView::MoveTo(Vec2 offset) {
    Vec2 position = content->AnchoredPosition();
    // Adding the difference leaves the other axis untouched, and needs no knowledge of which
    // anchored position means offset 0.
    position[ScrollAxis()] += ((offset - Offset()) * contentPerOffset)[ScrollAxis()];
    content->SetAnchoredPosition(position);
}

std::optional<Vec2> ScrollView::PointerAt(const PointerEventData& event) const {
    return Viewport().ScreenToLocalPoint(event.position, event.PressEventCamera());
}

void ScrollView::FollowScrollbar(float value) {
    // A vertical bar has 1 at the top: with 200 to scroll, a value of 0.75 leads to offset 50.
    ScrollTo(MaxOffset() * (horizontal ? value : 1.0f - value));
}

void ScrollView::UpdateScrollbar() {
    if (!scrollbar)
        return;

    const float range = MaxOffset()[ScrollAxis()];
    const float share = InverseLerp(0.0f, range, Offset()[ScrollAxis()]);
    // With 200 to scroll in content of 500 the size is 0.6, the share in view.
    scrollbar->SetSize(range > 1.0f ? 1.0f - range / content->Size()[ScrollAxis()] : 1.0f);
    // Notifying here would reach FollowScrollbar, whose ScrollTo would clear the velocity and so
    // cut short a coast or a spring back.
    scrollbar->SetValueWithoutNotify(horizontal ? share : 1.0f - share);
}

void ScrollView::Describe(TypeBuilder<ScrollView>& type) {
    type.Field("content", &ScrollView::content).Required();
    type.Field("scrollbar", &ScrollView::scrollbar);
    type.Field("horizontal", &ScrollView::horizontal);
    type.Method("ScrollToStart", &ScrollView::ScrollToStart);
}

} // namespace Engine
