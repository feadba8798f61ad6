/*
 * Flips a flag on an accepted click or a submit, both by way of the virtual SetIsOn, so that an
 * override sees them too.
 */
#include "engine/ui/controls/Toggle.h"

namespace Engine {

void Toggle::SetIsOn(bool value) {
    // The flag is stored before the event goes out, so a listener that asks IsOn gets the new
    // state.
    if (std::exchange(isOn, value) != value)
        onValueChanged.Raise(value);
}

void Toggle::OnPointerClick(PointerEventData& event) {
    if (Accepts(event))
        SetIsOn(!isOn);
}

void Toggle::OnSubmit(BaseEventData&) {
    if (IsInteractable())
        SetIsOn(!isOn);
}

void Toggle::Describe(TypeBuilder<Toggle>& type) {
    type.Base<Selectable>();
    type.Field("isOn", &Toggle::isOn);
    type.Field("onValueChanged", &Toggle::onValueChanged);
    type.Method("SetIsOn", &Toggle::SetIsOn);
}

} // namespace Engine
