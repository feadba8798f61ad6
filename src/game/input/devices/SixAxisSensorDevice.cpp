/*
 * Passes sensor states on to the input controls, answers questions about calibration from the last
 * status set, and keeps the slow mode flags. Those flags are global rather than part of a device,
 * so they can be set and read when no device exists.
 */
#include "game/input/devices/SixAxisSensorDevice.h"

#include "engine/base/Global.h"

#include <utility>

namespace Marovane::InputManagement {
namespace {

struct SlowMode {
    bool isOn = false;
    bool isChanged = false;
};

} // namespace

void SixAxisSensorDevice::QueueState(const SixAxisSensorStateData& state) {
    Queue({{pressure, state.pressure},
           {acceleration, state.acceleration},
           {angularVelocity, state.angularVelocity},
           {shake, state.shake},
           {gyro2d, state.gyro2d},
           {gyroClick, state.click}});
}

bool SixAxisSensorDevice::ShouldShowRecalibratePopup() {
    // The order matters: with no controller under calibration the flag is not reached, so the
    // request stays pending instead of being used up.
    return status.currentlyCalibratedJoyCon != noJoyCon && std::exchange(status.shouldPopRecal, false);
}

float SixAxisSensorDevice::EvaluateUsage() const {
    return status.detachedJoyCons && status.isCurrentlyCalibratingAtThisInstant ? 1.0f : 0.0f;
}

// Runs from the initialisers of acceleration and angularVelocity, before status is constructed, so
// it must not touch status. From "angularVelocity" and "velocity" it makes "angularVelocity/x"
// with the alias "angularVelocity/pitch velocity".
InputControl& SixAxisSensorDevice::AddRotationVector(const std::string& path, const std::string& quantity) {
    InputControl& vector = AddControl({.path = path, .rest = Vec3(0.0f)});
    AddDerived(vector, {.path = path + "/x", .alias = path + "/pitch " + quantity}, ComponentOf<Vec3, 0>);
    AddDerived(vector, {.path = path + "/y", .alias = path + "/yaw " + quantity}, ComponentOf<Vec3, 1>);
    AddDerived(vector, {.path = path + "/z", .alias = path + "/roll " + quantity}, ComponentOf<Vec3, 2>);
    return vector;
}

bool SixAxisSensorDeviceUtil::IsSlowMode() {
    return Global<SlowMode>().isOn;
}

void SixAxisSensorDeviceUtil::SetSlowMode(bool value) {
    SlowMode& slowMode = Global<SlowMode>();
    // exchange returns the old value: setting true twice from false gives isChanged true, then
    // false.
    slowMode.isChanged = std::exchange(slowMode.isOn, value) != value;
}

bool SixAxisSensorDeviceUtil::IsSlowModeChanged() {
    return Global<SlowMode>().isChanged;
}

} // namespace Marovane::InputManagement
