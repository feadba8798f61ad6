/*
 * Turns stick deflection into pointer travel and queues the result as device state. Register adds
 * the device switched off, and GamepadVMD::Enable switches it on. Each BeginUpdate then adds
 * MotionOf's pixels to rawPrevious and queues that point with the east button as the tip, so Warp
 * only has to overwrite rawPrevious. The two mode flags act inside MotionOf alone.
 */
#include "game/input/devices/GamepadVirtualMouseDevice.h"

#include "engine/base/Log.h"
#include "engine/input/InputSystem.h"

#include <algorithm>
#include <stdexcept>

namespace Marovane::InputManagement {
namespace {

constexpr float deadzone = 0.07f;
constexpr float targetSensitivity = 11.0f; // Pixels an update at full deflection.
constexpr float slowModeFactor = 0.25f;

GamepadVirtualMouseDevice& RequireDevice() {
    GamepadVirtualMouseDevice* device = GamepadVirtualMouseDevice::Current();
    if (!device)
        throw std::logic_error("The gamepad's virtual mouse is not registered");
    return *device;
}

} // namespace

void GamepadVirtualMouseDevice::Register() {
    if (!Current())
        InputSystem::Get().AddDevice<GamepadVirtualMouseDevice>().SetEnabled(false);
}

GamepadVirtualMouseDevice* GamepadVirtualMouseDevice::Current() {
    return InputSystem::Get().FindDevice<GamepadVirtualMouseDevice>();
}

void GamepadVirtualMouseDevice::BeginUpdate() {
    if (!IsEnabled())
        return;

    const Gamepad* gamepad = InputSystem::Get().CurrentGamepad();
    // rawPrevious is left alone, so a gamepad plugged in later carries on from the same point.
    if (!gamepad) {
        // It was unplugged in the middle of a stroke.
        if (tip.IsPressed())
            QueueReset();
        return;
    }

    rawPrevious += MotionOf(gamepad->leftStick.ReadValue<Vec2>());

    GamepadVirtualMouseState state;
    state.position = rawPrevious;
    // The InRange bit is not set, so inRange goes out as released.
    QueueState(state.WithButton(WintabButton::Tip, gamepad->buttonEast.IsPressed()));
}

Vec2 GamepadVirtualMouseDevice::MotionOf(Vec2 stick) const {
    const float deflection = glm::length(stick);
    // Returning here also keeps a zero length out of the division below.
    if (deflection <= deadzone || usingCanvasSwapper)
        return Vec2(0.0f);

    // Squared, for fine control near the centre.
    const float travel = std::min((deflection - deadzone) / (1.0f - deadzone), 1.0f);
    // A deflection of 0.535 gives a travel of 0.5, so 0.25 * 11 = 2.75 pixels an update, or 0.6875
    // in slow mode.
    const float speed = travel * travel * targetSensitivity * (slowModeEnabled ? slowModeFactor : 1.0f);
    return stick / deflection * speed;
}

void GamepadVirtualMouseDevice::QueueState(const GamepadVirtualMouseState& state) {
    Queue({{tip, state.HasButton(WintabButton::Tip)},
           {inRange, state.HasButton(WintabButton::InRange)},
           {position, state.position}});
}

void GamepadVMD::Enable() {
    RequireDevice().SetEnabled(true);
}

void GamepadVMD::Disable() {
    RequireDevice().SetEnabled(false);
}

void GamepadVMD::Warp(Vec2 position) {
    if (auto* device = GamepadVirtualMouseDevice::Current())
        device->Warp(position);
}

void GamepadVMD::EnableSlowMode(bool value) {
    Log::Info("slow mode changed inside GamepadVMD");
    if (auto* device = GamepadVirtualMouseDevice::Current())
        device->EnableSlowMode(value);
}

void GamepadVMD::StartUsingCanvasSwapper(bool value) {
    if (auto* device = GamepadVirtualMouseDevice::Current())
        device->StartUsingCanvasSwapper(value);
}

} // namespace Marovane::InputManagement
