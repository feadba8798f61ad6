#pragma once

#include "engine/base/Delegate.h"
#include "engine/base/Routine.h"

namespace Marovane::UI {

/// Keeps a screen up for a while after it is told to hide, so that it can play its closing animation.
/// A pending hide ends with this object.
class DelayedShowHideController : public Trackable {
public:
    struct Steps {
        Delegate<void()> baseShow;
        Delegate<void()> baseHide;
        Delegate<void(bool isShowing)> onStateChange;
    };

    explicit DelayedShowHideController(Steps steps) : steps(std::move(steps)) {}

    bool IsHidePending() const { return delayHideRoutine.IsRunning(); }

    /// Cancels a pending hide.
    void Show();

    /// Starts the delay anew, in game time. Even a delay of 0 ends in a later frame.
    void Hide(float delay, Delegate<void()> onHidden = {});
    void CancelHide();

private:
    Routine DelayDisable(float delay, Delegate<void()> onHidden);

    Steps steps;
    RoutineHandle delayHideRoutine;
};

} // namespace Marovane::UI
