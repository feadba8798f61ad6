#pragma once

#include "engine/base/Event.h"
#include "game/input/hotkeys/HotkeySubscription.h"

namespace Marovane::InputManagement {

/// A hotkey button as a field of a component, which calls Initialize when it is enabled and Release when it
/// is disabled.
class InputActionCallback : public HotkeySubscription, public virtual Trackable {
public:
    void Initialize() { Subscribe<bool>({this, &InputActionCallback::OnInput}); }
    void Release() { Unsubscribe<bool>({this, &InputActionCallback::OnInput}); }

    /// Raised on each press. What a handler throws is logged.
    Event<> onAction;

private:
    bool OnInput(bool isClicked) {
        if (isClicked)
            onAction.RaiseGuarded();
        return consume;
    }
};

} // namespace Marovane::InputManagement
