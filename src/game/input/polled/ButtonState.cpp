/*
 * Turns repeated readings of a button into a held state and two edges. A reading equal to the last
 * is dropped, so holding the button raises no second down edge.
 */
#include "game/input/polled/ButtonState.h"

#include "engine/base/Format.h"

namespace Marovane::InputManagement {

void ButtonState::Evaluate(bool isOn) {
    if (isOn == IsButton)
        return;

    IsButton = isOn;
    IsButtonDown = isOn;
    IsButtonUp = !isOn;
}

// Ended and Canceled both release the button; the other phases, None aside, hold it.
void ButtonState::Evaluate(TouchPhase touchPhase) {
    if (touchPhase != TouchPhase::None)
        Evaluate(touchPhase != TouchPhase::Ended && touchPhase != TouchPhase::Canceled);
}

void ButtonState::PreUpdate() {
    IsButtonDown = false;
    IsButtonUp = false;
}

std::string ButtonState::ToString() const {
    return Format("[{0}|down:{1}|up:{2}]", IsButton, IsButtonDown, IsButtonUp);
}

} // namespace Marovane::InputManagement
