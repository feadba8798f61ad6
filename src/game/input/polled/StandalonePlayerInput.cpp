/*
 * Turns the actions of the player's map into state to poll and into calls to prioritised
 * listeners. Mouse, key, gamepad and touch presses share one button state and one cursor position,
 * and each kind of device settles that position in its own way before the listeners hear of the
 * press. Pause and scan keep no state and only call their listeners.
 */
#include "game/input/polled/StandalonePlayerInput.h"

#include "engine/input/InputSystem.h"
#include "engine/input/devices/Gamepad.h"
#include "engine/input/devices/Keyboard.h"
#include "engine/input/devices/Mouse.h"

namespace Marovane::InputManagement {
namespace {

// A context without a control has no device to ask, so it counts as neither gamepad nor keyboard.
// The cast also accepts devices derived from the class.
bool IsFromGamepad(const InputContext& context) {
    return context.control && dynamic_cast<const Gamepad*>(&context.control->Device());
}

bool IsFromKeyboard(const InputContext& context) {
    return context.control && dynamic_cast<const Keyboard*>(&context.control->Device());
}

} // namespace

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

// A report without a control is the action coming back to rest, which is no place either.
void StandalonePlayerInput::OnCursorPosition(const InputContext& context) {
    if (!context.Canceled() && context.control && !IsFromGamepad(context))
        cursorPosition = context.ReadValue<Vec2>();
}

// Serves both the plain and the context action, which share one button state. If one has been held
// since an earlier update, pressing the other raises no new down edge and calls no listener.
void StandalonePlayerInput::OnInteractButton(const InputContext& context, bool isContextMode) {
    if (context.Started())
        return;

    interactButtonState.Evaluate(context);
    if (interactButtonState.IsButtonDown && IsFromGamepad(context))
        cursorPosition.reset();
    // A key acts where the mouse's pointer is now, not where it last pressed; with no pointer, nowhere.
    if (interactButtonState.IsButtonDown && IsFromKeyboard(context))
        cursorPosition = InputSystem::Get().GetMouse().HoverPosition();
    // The cursor has to be settled by now: a listener that asks for it gets the place of this
    // press, or none for a gamepad. A release calls nobody and leaves the position as it was.
    if (interactButtonState.IsButtonDown)
        onInteractListeners.CallUntil(true, isContextMode);
}

// A touch carries its phase and its place in one value. The place is stored before the listeners
// run, and it goes on following the finger while the button is held. Touch has no context mode,
// hence the false.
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

// Reacts to performed alone, so the started and canceled reports of the same press do not toggle
// the pause again.
void StandalonePlayerInput::OnPauseGame(const InputContext& context) {
    if (context.Performed())
        onTogglePauseListeners.CallUntil(true, false);
}

void StandalonePlayerInput::OnScan(const InputContext& context) {
    if (context.Performed())
        onScanListeners.CallUntil(true, false);
}

} // namespace Marovane::InputManagement
