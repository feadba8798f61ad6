/*
 * Turns a short drag into a click unless an object above takes the drag. OnBeginDrag stamps the
 * time, OnEndDrag measures from it, and OnPointerClick clears the stamp, so a click that arrives
 * before the end of the drag is not repeated.
 */
#include "game/widgets/controls/Button3D.h"

#include "engine/base/Time.h"
#include "engine/ui/events/UiEvents.h"

namespace Marovane::UI {

void Button3D::OnPointerClick(PointerEventData& event) {
    // A release on the button is a click and the end of a drag; it must count once.
    quickClickTime = -infinity;
    Button::OnPointerClick(event);
}

void Button3D::OnInitializePotentialDrag(PointerEventData& event) {
    UiEvents::PassDragUp(Owner(), event, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

void Button3D::OnBeginDrag(PointerEventData& event) {
    // True means the drag was handed on, so no stamp is set for it.
    if (UiEvents::PassDragUp(Owner(), event, &IBeginDragHandler::OnBeginDrag))
        return;
    if (IsInteractable())
        quickClickTime = Time::UnscaledNow();
}

void Button3D::OnDrag(PointerEventData& event) {
    UiEvents::PassDragUp(Owner(), event, &IDragHandler::OnDrag);
}

void Button3D::OnEndDrag(PointerEventData& event) {
    if (UiEvents::PassDragUp(Owner(), event, &IEndDragHandler::OnEndDrag))
        return;
    // A drag begun at 10.0 and ended at 10.2 clicks; one ended at 10.3 does not. A cleared stamp
    // makes the difference infinite, which fails the test.
    if (Time::UnscaledNow() - quickClickTime <= quickClickPeriod)
        OnPointerClick(event);
}

void Button3D::Describe(TypeBuilder<Button3D>& type) {
    type.Base<Button>();
    type.Field("quickClickPeriod", &Button3D::quickClickPeriod);
}

} // namespace Marovane::UI
