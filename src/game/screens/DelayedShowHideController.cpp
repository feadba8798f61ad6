/*
 * Keeps at most one delayed hide running. Hide reports the change at once and leaves the actual
 * hiding to a routine, which Show or a further Hide stops first.
 */
#include "game/screens/DelayedShowHideController.h"

namespace Marovane::UI {

void DelayedShowHideController::Show() {
    CancelHide();
    steps.onStateChange(true);
    steps.baseShow();
}

void DelayedShowHideController::Hide(float delay, Delegate<void()> onHidden) {
    CancelHide();
    steps.onStateChange(false);
    delayHideRoutine = Routines::Start(*this, DelayDisable(delay, std::move(onHidden)));
}

void DelayedShowHideController::CancelHide() {
    std::exchange(delayHideRoutine, {}).Stop();
}

Routine DelayedShowHideController::DelayDisable(float delay, Delegate<void()> onHidden) {
    co_await WaitSeconds{delay};

    // Cleared before the callbacks, so that IsHidePending() is already false in them.
    delayHideRoutine = {};
    steps.baseHide();
    onHidden();
}

} // namespace Marovane::UI
