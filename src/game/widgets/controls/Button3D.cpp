#include "game/widgets/controls/Button3D.h"

#include "engine/base/Time.h"
#include "engine/ui/events/UiEvents.h"

namespace Marovane::UI {

void Button3D::OnPointerClick(PointerEventData& event) {
    // A release on the button is a click and the end of a drag; it must count once.
    quickClickTime = -infinity;
    Button::OnPointerClick(event);
}

GameObject* Button3D::DragTakerAbove() const {
    return Owner().Parent() ? UiEvents::FindHandler<IDragHandler>(Owner().Parent()) : nullptr;
}

void Button3D::OnInitializePotentialDrag(PointerEventData& event) {
    UiEvents::Send(DragTakerAbove(), event, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

void Button3D::OnBeginDrag(PointerEventData& event) {
    if (UiEvents::Send(DragTakerAbove(), event, &IBeginDragHandler::OnBeginDrag))
        return;
    if (IsInteractable())
        quickClickTime = Time::UnscaledNow();
}

void Button3D::OnDrag(PointerEventData& event) {
    UiEvents::Send(DragTakerAbove(), event, &IDragHandler::OnDrag);
}

void Button3D::OnEndDrag(PointerEventData& event) {
    if (UiEvents::Send(DragTakerAbove(), event, &IEndDragHandler::OnEndDrag))
        return;
    if (Time::UnscaledNow() - quickClickTime <= quickClickPeriod)
        OnPointerClick(event);
}

void Button3D::Describe(TypeBuilder<Button3D>& type) {
    type.Base<Button>();
    type.Field("quickClickPeriod", &Button3D::quickClickPeriod);
}

} // namespace Marovane::UI
