/*
 * Gathers the painting state from two sources: the actions of the map, which call back during the
 * input update, and the touch gestures, which are evaluated after it. Before the update the button
 * edges are cleared; after it the gestures, the wheel pinch and the change of scheme are handled
 * in that order, each working on what the one before has left. Painting code then polls the
 * result.
 */
#include "game/input/polled/StandalonePaintingInput.h"

#include "engine/base/Time.h"
#include "engine/input/InputSystem.h"
#include "game/input/devices/GamepadVirtualMouseDevice.h"

namespace Marovane::InputManagement {

// The callbacks capture this and write straight into the members, so the object must stay where it
// was built. A pinch sets only the y of the wheel direction; x keeps what the wheel last reported.
StandalonePaintingInput::StandalonePaintingInput()
    : paintTouchFSM({
          .changeIsDrawPressed = [this](bool isPressed) { drawButtonState.Evaluate(isPressed); },
          .changeDrawPosition = [this](Vec2 position) { cursorPosition = position; },
          .changeSize = [this](float change) { scrollWheelDirection.y = change; },
          .setIsPinching = [this](bool isPinching) { areFingersPinching = isPinching; },
      }) {}

std::optional<float> StandalonePaintingInput::GetPenPressure() const {
    return drawButtonState.IsButton ? std::optional(penPressure) : std::nullopt;
}

void StandalonePaintingInput::AddInteractListener(const Listener& listener, int priority) {
    onInteractListeners.Add(listener, priority);
}

void StandalonePaintingInput::RemoveInteractListener(const Listener& listener) {
    onInteractListeners.Remove(listener);
}

void StandalonePaintingInput::OnCreate() {
    PolledInputProvider::OnCreate();
    playerControls.Painting.SetCallbacks(this);
}

void StandalonePaintingInput::OnEnable() {
    paintTouchFSM.Enable();
    playerControls.Painting.Enable();
    PolledInputProvider::OnEnable();
}

// Disabling the gestures ends one under way: a stroke lifts the brush, and a pinch clears its flag
// and sets the size change to zero.
void StandalonePaintingInput::OnDisable() {
    PolledInputProvider::OnDisable();
    playerControls.Painting.Disable();
    paintTouchFSM.Disable();
}

void StandalonePaintingInput::OnBeforeInputUpdate() {
    drawButtonState.PreUpdate();
    slowModeButton.PreUpdate();
}

// The gestures must run before FollowWheelPinch, which reads the draw button that they may just
// have pressed or released.
void StandalonePaintingInput::OnAfterInputUpdate() {
    paintTouchFSM.Update(Time::Delta());
    FollowWheelPinch();
    FollowActuationScheme();
}

// As with a real pinch, the cursor goes to the gesture, so that the brush's outline shows under the pointer.
void StandalonePaintingInput::FollowWheelPinch() {
    const InputSystem& input = InputSystem::Get();
    const std::optional<Vec2> centre = input.GetMouse().WheelPinchCentre();

    // Worked out anew in each update, so the flag falls by itself once the wheel pinch has no
    // centre. A brush that is down or a finger on the screen takes precedence, and the cursor is
    // then left alone.
    isWheelPinching = centre && !drawButtonState.IsButton && input.GetTouchscreen().ActiveFingers().empty();
    if (isWheelPinching)
        cursorPosition = *centre;
}

void StandalonePaintingInput::FollowActuationScheme() {
    const ActuationScheme scheme = actuationSelector->Current();
    if (scheme != current && current == ActuationScheme::Gamepad)
        GamepadVMD::Warp(cursorPosition);
    current = scheme;
}

void StandalonePaintingInput::OnDraw(const InputContext& context) {
    if (context.Started())
        return;

    // Letting go puts the pressure back to 1. After a pen stroke that ended at 0.3, a stroke from
    // a device that reports no pressure is thus drawn at 1 and not at 0.3.
    drawButtonState.Evaluate(context);
    if (!drawButtonState.IsButton)
        penPressure = 1.0f;
}

void StandalonePaintingInput::OnCursorPosition(const InputContext& context) {
    cursorPosition = context.ReadValue<Vec2>();
}

void StandalonePaintingInput::OnAlterBrushSize(const InputContext& context) {
    scrollWheelDirection = context.ReadValue<Vec2>();
    onInteractListeners.CallUntil(true, false);
}

// Only performed reports count, so the value of a canceled one does not replace the last real
// pressure.
void StandalonePaintingInput::OnPenPressure(const InputContext& context) {
    if (context.Performed())
        penPressure = context.ReadValue<float>();
}

void StandalonePaintingInput::OnToggleSlowMode(const InputContext& context) {
    if (!context.Started())
        slowModeButton.Evaluate(context);
}

} // namespace Marovane::InputManagement
