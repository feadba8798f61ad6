/*
 * Raises onClick for an accepted pointer click and for a submit, which has no pointer event to
 * check and so needs only an interactable button.
 */
#include "engine/ui/controls/Button.h"

namespace Engine {

void Button::OnPointerClick(PointerEventData& event) {
    if (Accepts(event))
        onClick.Raise();
}

void Button::OnSubmit(BaseEventData&) {
    if (IsInteractable())
        onClick.Raise();
}

void Button::Describe(TypeBuilder<Button>& type) {
    type.Base<Selectable>();
    type.Field("onClick", &Button::onClick);
}

} // namespace Engine
