#include "game/input/polled/StandalonePlayerInput.h"

namespace Marovane::InputManagement {

void StandalonePlayerInput::AddInteractListener(const PlayerInputListener& listener, int priority) {
    onInteractListeners.Add(listener, priority);
}

void StandalonePlayerInput::RemoveInteractListener(const PlayerInputListener& listener) {
    onInteractListeners.Remove(listener);
}

void StandalonePlayerInput::AddTogglePauseListener(const PlayerInputListener& listener, int priority) {
    onTogglePauseListeners.Add(listener, priority);
}

void StandalonePlayerInput::RemoveTogglePauseListener(const PlayerInputListener& listener) {
    onTogglePauseListeners.Remove(listener);
}

void StandalonePlayerInput::AddOnScanListener(const PlayerInputListener& listener, int priority) {
    onScanListeners.Add(listener, priority);
}

void StandalonePlayerInput::RemoveOnScanListener(const PlayerInputListener& listener) {
    onScanListeners.Remove(listener);
}

void StandalonePlayerInput::OnCreate() {
    PolledInputProvider::OnCreate();
    playerControls.Player.SetCallbacks(this);
}

void StandalonePlayerInput::OnEnable() {
    playerControls.Enable();
    PolledInputProvider::OnEnable();
}

void StandalonePlayerInput::OnDisable() {
    PolledInputProvider::OnDisable();
    playerControls.Disable();
}

void StandalonePlayerInput::OnCursorPosition(const InputContext& context) {
    if (!context.Canceled())
        cursorPosition = context.ReadValue<Vec2>();
}

void StandalonePlayerInput::OnInteractButton(const InputContext& context, bool isContextMode) {
    if (context.Started())
        return;

    interactButtonState.Evaluate(context);
    if (interactButtonState.IsButtonDown)
        onInteractListeners.CallUntil(true, isContextMode);
}

void StandalonePlayerInput::OnTouchInteract(const InputContext& context) {
    if (context.Started())
        return;

    const auto touch = context.ReadValue<TouchState>();
    interactButtonState.Evaluate(touch.phase);
    cursorPosition = touch.position;
    if (interactButtonState.IsButtonDown)
        onInteractListeners.CallUntil(true, false);
}

void StandalonePlayerInput::OnMoveDirection(const InputContext& context) {
    moveDirection = context.ReadValue<Vec2>();
}

void StandalonePlayerInput::OnPauseGame(const InputContext& context) {
    if (context.Performed())
        onTogglePauseListeners.CallUntil(true, false);
}

void StandalonePlayerInput::OnScan(const InputContext& context) {
    if (context.Performed())
        onScanListeners.CallUntil(true, false);
}

} // namespace Marovane::InputManagement
