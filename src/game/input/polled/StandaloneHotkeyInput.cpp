/*
 * Passes hotkeys on to listeners registered by action and by the type of value they want. One
 * handler serves the whole map: it reads the value as a float, a Vec2 and a button, and offers
 * each reading to the list kept for that type. Subscriptions to the actions are made in OnCreate
 * and undone in ClearCallbacks, while the listeners' own lists outlive both enabling and
 * disabling.
 */
#include "game/input/polled/StandaloneHotkeyInput.h"

namespace Marovane::InputManagement {
namespace {

// Looks the action up with find rather than the index operator, so that removing a listener from
// an action nobody registered for adds no empty entry to the map.
void Remove(auto& listeners, ActionId action, const auto& callback) {
    if (const auto found = listeners.find(action); found != listeners.end())
        found->second.Remove(callback);
}

// An action without an entry is passed over. The true is the answer to stop on, and value is what
// the listeners receive.
void Dispatch(const auto& listeners, ActionId action, auto value) {
    if (const auto found = listeners.find(action); found != listeners.end())
        found->second.CallUntil(true, value);
}

} // namespace

void StandaloneHotkeyInput::AddListener(ActionId action, const OnEvt<float>& callback, int priority) {
    floatActions[action].Add(callback, priority);
}

void StandaloneHotkeyInput::AddListener(ActionId action, const OnEvt<Vec2>& callback, int priority) {
    vectorActions[action].Add(callback, priority);
}

void StandaloneHotkeyInput::AddListener(ActionId action, const OnEvt<bool>& callback, int priority) {
    buttonActions[action].Add(callback, priority);
}

void StandaloneHotkeyInput::RemoveListener(ActionId action, const OnEvt<float>& callback) {
    Remove(floatActions, action, callback);
}

void StandaloneHotkeyInput::RemoveListener(ActionId action, const OnEvt<Vec2>& callback) {
    Remove(vectorActions, action, callback);
}

void StandaloneHotkeyInput::RemoveListener(ActionId action, const OnEvt<bool>& callback) {
    Remove(buttonActions, action, callback);
}

void StandaloneHotkeyInput::OnCreate() {
    PolledInputProvider::OnCreate();

    // Every hotkey is treated alike, so there is no need for a handler each.
    for (InputAction& action : playerControls.Hotkeys.Get().Actions()) {
        action.performed.Add(this, &StandaloneHotkeyInput::RunCallbacks);
        action.canceled.Add(this, &StandaloneHotkeyInput::RunCallbacks);
    }
}

// Walks the same actions as OnCreate and removes the same pair of handlers. The registered
// listeners stay in their maps, but no hotkey reaches them any more.
void StandaloneHotkeyInput::ClearCallbacks() {
    for (InputAction& action : playerControls.Hotkeys.Get().Actions()) {
        action.performed.Remove(this, &StandaloneHotkeyInput::RunCallbacks);
        action.canceled.Remove(this, &StandaloneHotkeyInput::RunCallbacks);
    }
}

void StandaloneHotkeyInput::OnEnable() {
    PolledInputProvider::OnEnable();
    playerControls.Hotkeys.Enable();
}

void StandaloneHotkeyInput::OnDisable() {
    PolledInputProvider::OnDisable();
    playerControls.Hotkeys.Disable();
}

// Runs for performed and canceled, so a plain button held and let go dispatches true and then
// false. The float listeners are called first, then the Vec2 ones, then the button ones; a
// listener that stops one list does not stop the next.
void StandaloneHotkeyInput::RunCallbacks(const InputContext& context) {
    const ActionId action = context.action->Id();

    // A tap is performed on its release, when the button itself already reads as up.
    const bool isPressed = context.isFromInteraction ? context.Performed() : context.ReadValueAsButton();

    Dispatch(floatActions, action, context.ReadValue<float>());
    Dispatch(vectorActions, action, context.ReadValue<Vec2>());
    Dispatch(buttonActions, action, isPressed);
}

} // namespace Marovane::InputManagement
