/*
 * Moves a scroll bar so that a newly selected element comes into view. OnUpdate reads the event
 * system's selection and, for a gamepad, asks WantedValue whether the element sticks out of the
 * viewport; GetValue turns the edge it crosses into a bar value. That target stays in `gliding`
 * over the following frames until the bar reaches it or the input style changes.
 */
#include "game/widgets/navigation/ScrollviewSelectionAutoScroll.h"

#include "engine/base/Time.h"
#include "engine/ui/events/EventSystem.h"
#include "game/core/injection/Inject.h"

namespace Marovane::UI {

namespace {

bool IsInside(const GameObject& object, const GameObject& ancestor) {
    // The walk starts at the object itself, so the content counts as inside itself.
    for (const GameObject* up = &object; up; up = up->Parent()) {
        if (up == &ancestor)
            return true;
    }
    return false;
}

} // namespace

void ScrollviewSelectionAutoScroll::Describe(TypeBuilder<ScrollviewSelectionAutoScroll>& type) {
    type.Field("content", &ScrollviewSelectionAutoScroll::content).Required();
    type.Field("viewport", &ScrollviewSelectionAutoScroll::viewport).Required();
    type.Field("padding", &ScrollviewSelectionAutoScroll::padding);
    type.Field("smoothTime", &ScrollviewSelectionAutoScroll::smoothTime);
    type.Field("speed", &ScrollviewSelectionAutoScroll::speed);
}

void ScrollviewSelectionAutoScroll::OnStart() {
    // A scroll view may hang its bar beside the content rather than on itself.
    scrollbar = Owner().GetComponentInChildren<Scrollbar>();
}

void ScrollviewSelectionAutoScroll::OnUpdate() {
    GameObject* chosen = nullptr;
    if (const EventSystem* events = EventSystem::Current())
        chosen = events->CurrentSelected();
    auto* rectangle = chosen ? dynamic_cast<RectTransform*>(&chosen->GetTransform()) : nullptr;
    // `selected` keeps the last rectangle while nothing is selected, so coming back to the same
    // element is no move.
    const bool isNew = rectangle && rectangle != selected.Get();
    if (isNew)
        selected = rectangle;
    inputStyle = Inject::Get<IActuationSelector>()->Current();

    if (!scrollbar || inputStyle != ActuationScheme::Gamepad) {
        // `selected` has already been updated by now, so an element chosen while pointing starts
        // no glide when the gamepad returns.
        gliding.reset();
        return;
    }
    // Only a move of the selection starts a glide, so that the player may still scroll away by hand.
    if (isNew && content && IsInside(rectangle->Owner(), content->Owner()))
        gliding = WantedValue();
    if (!gliding)
        return;

    // The share of the remaining way to cover this frame, which makes the pace independent of the
    // frame rate. With a smoothTime of 0.3, 0.3 seconds cover 1 - 1/e, about 63 percent. The lower
    // bound avoids dividing by zero.
    const float step = 1.0f - std::exp(-Time::UnscaledDelta() / std::max(smoothTime, 0.001f));
    const float value = scrollbar->Value() + (*gliding - scrollbar->Value()) * step;
    // Steps of a share never quite arrive, so the last 0.001 is taken at once and the glide ends.
    const bool isThere = std::abs(*gliding - value) < 0.001f;
    scrollbar->SetValue(isThere ? *gliding : value);
    if (isThere)
        gliding.reset();
}

std::optional<float> ScrollviewSelectionAutoScroll::WantedValue() const {
    if (!selected || !content || !viewport)
        return std::nullopt;

    const float scrollable = content->Size().y - viewport->Size().y;
    if (scrollable <= 0.0f)
        return std::nullopt;

    // Measured down from the content's top, as the bar's value is up from its bottom.
    const float shownFrom = (1.0f - scrollbar->Value()) * scrollable;
    const float middle = std::abs(selected->AnchoredPosition().y);
    const float half = 0.5f * selected->Size().y;
    // The top edge is tested first, so an element cut off at both edges is shown from its top.
    if (middle - half - padding < shownFrom)
        return GetValue(true);
    if (middle + half + padding > shownFrom + viewport->Size().y)
        return GetValue(false);
    return std::nullopt;
}

float ScrollviewSelectionAutoScroll::GetValue(bool isUp) const {
    if (!selected || !content || !viewport)
        return 0.0f;

    const float contentHeight = content->Size().y;
    const float scrollable = contentHeight - viewport->Size().y;
    if (scrollable <= 0.0f)
        return 0.0f; // It all fits: there is nowhere to scroll.

    const float depth = std::abs(selected->AnchoredPosition().y);
    // Negative, so that adding it to the depth gives the top edge. With content 1000, viewport
    // 400, depth 500, height 100 and padding 10, `isUp` gives 1 - 440/600, about 0.27, and the
    // view starts at 440; otherwise 440/600, about 0.73, and it ends at 560.
    const float halfHeight = -0.5f * selected->Size().y;
    const float value = isUp ? 1.0f - (depth + halfHeight - padding) / scrollable
                             : (contentHeight - depth + halfHeight - padding) / scrollable;
    return std::clamp(value, 0.0f, 1.0f);
}

} // namespace Marovane::UI
