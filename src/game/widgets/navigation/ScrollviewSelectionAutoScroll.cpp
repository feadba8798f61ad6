#include "game/widgets/navigation/ScrollviewSelectionAutoScroll.h"

#include "engine/ui/events/EventSystem.h"
#include "game/core/injection/Inject.h"

namespace Marovane::UI {

void ScrollviewSelectionAutoScroll::Describe(TypeBuilder<ScrollviewSelectionAutoScroll>& type) {
    type.Field("content", &ScrollviewSelectionAutoScroll::content).Required();
    type.Field("viewport", &ScrollviewSelectionAutoScroll::viewport).Required();
    type.Field("padding", &ScrollviewSelectionAutoScroll::padding);
    type.Field("smoothTime", &ScrollviewSelectionAutoScroll::smoothTime);
    type.Field("speed", &ScrollviewSelectionAutoScroll::speed);
}

void ScrollviewSelectionAutoScroll::OnStart() {
    scrollbar = Owner().GetComponent<Scrollbar>();
}

void ScrollviewSelectionAutoScroll::OnUpdate() {
    if (const EventSystem* events = EventSystem::Current()) {
        if (GameObject* chosen = events->CurrentSelected()) {
            if (auto* rectangle = dynamic_cast<RectTransform*>(&chosen->GetTransform()); rectangle)
                selected = rectangle;
        }
    }
    inputStyle = Inject::Get<IActuationSelector>()->Current();
}

float ScrollviewSelectionAutoScroll::GetValue(bool isUp) const {
    if (!selected || !content || !viewport)
        return 0.0f;

    const float contentHeight = content->Size().y;
    const float scrollable = contentHeight - viewport->Size().y;
    if (scrollable <= 0.0f)
        return 0.0f; // It all fits: there is nowhere to scroll.

    const float depth = std::abs(selected->AnchoredPosition().y);
    const float halfHeight = -0.5f * selected->Size().y;
    const float value = isUp ? 1.0f - (depth + halfHeight - padding) / scrollable
                             : (contentHeight - depth + halfHeight - padding) / scrollable;
    return std::clamp(value, 0.0f, 1.0f);
}

} // namespace Marovane::UI
