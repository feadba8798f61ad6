/*
 * Turns what lies under the cursor into a target, the loss of one or, over plain ground, a walk or
 * a stop.
 */
#include "game/input/intents/PointClickIntentBroadcaster.h"

namespace Marovane::InputManagement {

void PointClickIntentBroadcaster::Update() {
    NotePress();
    if (!input.GetCursorPosition())
        return;

    const std::optional<Pointed> pointed = Point();
    if (pointed && pointed->IsUsable()) {
        SetTarget(*pointed->interactable);
        return;
    }
    // Nothing hit, or an interactable that is not usable now: holding the button does not walk
    // there.
    if (!pointed || pointed->interactable) {
        LoseTarget();
        return;
    }

    if (currentInteractable)
        LoseTarget();

    if (input.IsInteract())
        WalkTo(pointed->point);
    else
        StopIfLongPressEnded();
}

} // namespace Marovane::InputManagement
