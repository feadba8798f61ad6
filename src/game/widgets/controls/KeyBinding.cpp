/*
 * Shows a key's name in a format chosen by the control's state, and holds a waiting mode while a
 * new key is awaited. BeginCapture puts the navigation mode aside and EndCapture puts it back; the
 * stored mode doubles as the sign that it is waiting. Setting a name does not end the wait, while
 * cancelling or losing the selection does.
 */
#include "game/widgets/controls/KeyBinding.h"

#include "engine/base/Format.h"

namespace Marovane::UI {

void KeyBinding::SetKeyName(std::string name) {
    keyName = std::move(name);
    keyText->SetText(Format(CurrentFormat(), keyName));
}

void KeyBinding::OnDeselect(BaseEventData& event) {
    Selectable::OnDeselect(event);
    EndCapture();
}

void KeyBinding::BeginCapture() {
    // The arrow keys may be what the player wants to bind, so they must not move the selection away.
    if (!storedNavMode)
        storedNavMode = std::exchange(navigation.mode, NavigationMode::None);
    keyText->SetText(Format(pressedFormat, keyName));
}

void KeyBinding::EndCapture() {
    // Emptying the stored mode first makes a further call do nothing, such as a deselect after a
    // cancel.
    if (const auto mode = std::exchange(storedNavMode, std::nullopt)) {
        navigation.mode = *mode;
        // Draws the same name again without the waiting format, so "<Space>" becomes "Space" under
        // the default normal format.
        SetKeyName(keyName);
    }
}

const std::string& KeyBinding::CurrentFormat() const {
    switch (CurrentState()) {
    case SelectionState::Highlighted:
        return highlightedFormat;
    case SelectionState::Pressed:
        return pressedFormat;
    case SelectionState::Disabled:
        return disabledFormat;
    default:
        return normalFormat;
    }
}

void KeyBinding::Describe(TypeBuilder<KeyBinding>& type) {
    type.Base<Selectable>();
    type.Field("normalFormat", &KeyBinding::normalFormat);
    type.Field("highlightedFormat", &KeyBinding::highlightedFormat);
    type.Field("pressedFormat", &KeyBinding::pressedFormat);
    type.Field("disabledFormat", &KeyBinding::disabledFormat);
    type.Field("keyText", &KeyBinding::keyText).Required();
}

} // namespace Marovane::UI
