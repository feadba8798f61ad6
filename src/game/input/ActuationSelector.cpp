/*
 * Compares how strongly the gamepad, the touchscreen and the pointer are being used and names the
 * family in use. Each input update marks the answer stale, and the next call of Current weighs the
 * three again; later calls return the stored scheme. The weights of sticks and mouse can depend on
 * the reading before, so they are taken only in that one recalculation.
 */
#include "game/input/ActuationSelector.h"

#include "engine/input/InputSystem.h"
#include "engine/scene/GameObject.h"
#include "game/input/IInputUpdater.h"
#include "game/input/devices/SixAxisSensorDevice.h"

#include <algorithm>
#include <utility>

namespace Marovane::InputManagement {
namespace {

/// No stick or button reads more than this, so whatever does is a position in pixels.
constexpr float positionThreshold = 1.5f;

/// By how much another family must outweigh the current one.
constexpr float requiredAttenuationForChange = 0.1f;

ActuationScheme Choose(ActuationScheme current, float gamepad, float touch, float pointer) {
    using enum ActuationScheme;

    // With all three at rest this is -0.1, so the current scheme stays. With touch at 0.5 and no
    // pointer movement it is 0.4: Gamepad at 0.45 stays, but at 0.3 it gives way to Touch.
    const float needed = std::max({gamepad, touch, pointer}) - requiredAttenuationForChange;
    switch (current) {
    case Gamepad:
        if (gamepad >= needed)
            return current;
        return touch >= pointer ? Touch : PointClick;
    case PointClick:
        if (pointer >= needed)
            return current;
        return touch >= gamepad ? Touch : Gamepad;
    case Touch:
        if (touch >= needed)
            return current;
        return gamepad < pointer ? PointClick : Gamepad;
    }
    return PointClick;
}

} // namespace

float InputMagnitude::Evaluate(const InputControl& control) {
    const float magnitude = control.Magnitude();
    const float previous = std::exchange(lastMagnitude, magnitude);
    return magnitude > positionThreshold ? std::abs(magnitude - previous) : magnitude;
}

ActuationScheme ActuationSelector::Current() {
    if (std::exchange(dirty, false)) {
        const float touch = InputSystem::Get().GetTouchscreen().press.Magnitude();
        current = Choose(current, WeighGamepad(), touch, WeighPointer());
    }
    return current;
}

void ActuationSelector::OnCreate() {
    Owner().RequireComponent<IInputUpdater>().onBeforeUpdate.Add(this, &ActuationSelector::MarkDirty);
}

float ActuationSelector::WeighGamepad() {
    const Gamepad* gamepad = InputSystem::Get().CurrentGamepad();
    if (!gamepad)
        return 0.0f;
    return std::max(leftStick.Evaluate(gamepad->leftStick), rightStick.Evaluate(gamepad->rightStick));
}

float ActuationSelector::WeighPointer() {
    const InputSystem& input = InputSystem::Get();
    // Read even when a gyro takes its place below, so that the stored distance stays current and
    // no old movement counts once the gyro is gone.
    const float mouseWeight = pointer.Evaluate(input.GetMouse().position);

    const auto* gyro = input.FindDevice<SixAxisSensorDevice>();
    return gyro ? gyro->EvaluateUsage() : mouseWeight;
}

} // namespace Marovane::InputManagement
