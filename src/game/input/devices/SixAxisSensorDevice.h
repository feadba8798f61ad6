#pragma once

#include "engine/input/InputDevice.h"

namespace Marovane::InputManagement {

struct SixAxisSensorStateData {
    static constexpr std::string_view format = "SSAS";

    float pressure = 1.0f;
    Vec3 acceleration{0.0f};    ///< Pitch, yaw, roll.
    Vec3 angularVelocity{0.0f}; ///< Pitch, yaw, roll.
    bool shake = false;
    Vec2 gyro2d{0.0f}; ///< The pointer, in screen pixels.
    bool click = false;
};
static_assert(sizeof(SixAxisSensorStateData) == 44);

/// A pointer steered by the gyroscope of a handheld console's controller. Only that target adds the device,
/// queues its states and keeps its status up to date.
class SixAxisSensorDevice final : public InputDevice {
public:
    static constexpr float gyroSensitivityDefault = 1.1f;
    static constexpr float gyroSensitivityPainting = 0.75f;
    static constexpr int noJoyCon = -1;

    struct Status {
        int currentlyCalibratedJoyCon = noJoyCon;
        bool shouldPopRecal = false;
        bool detachedJoyCons = false;
        bool isJoyConControllable = false;
        bool isCurrentlyCalibratingAtThisInstant = false;
        bool isGyroSupported = false;
    };

    SixAxisSensorDevice() : InputDevice("Switch Six Axis Sensor") {}

    void QueueState(const SixAxisSensorStateData& state);
    void SetStatus(const Status& value) { status = value; }

    bool IsGyroBeingCalibratedNow() const { return status.isCurrentlyCalibratingAtThisInstant; }
    int GetCurrentlyCalibratedJoyCon() const { return status.currentlyCalibratedJoyCon; }
    bool IsGyroSupported() const { return status.isGyroSupported; }
    bool IsJoyConDetached() const { return status.detachedJoyCons; }
    bool IsJoyConControllable() const { return status.isJoyConControllable; }

    /// True once for each request, and only while a controller is being calibrated.
    bool ShouldShowRecalibratePopup();

    /// 1 while the player is pointing with a detached controller, else 0.
    float EvaluateUsage() const;

    InputControl& pressure = AddControl({.path = "pressure", .rest = 1.0f, .usage = "Pressure"});
    InputControl& acceleration = AddRotationVector("acceleration", "acceleration");
    InputControl& angularVelocity = AddRotationVector("angularVelocity", "velocity");
    InputControl& shake = AddButton("shake");
    InputControl& gyro2d = AddVector2({.path = "gyro2d"}, "gyro2d x", "gyro2d y");
    InputControl& gyroClick = AddButton("gyroClick");

private:
    InputControl& AddRotationVector(const std::string& path, const std::string& quantity);

    Status status;
};

/// Slows the gyro pointer while the player paints.
namespace SixAxisSensorDeviceUtil {

bool IsSlowMode();
void SetSlowMode(bool value);

/// Whether the latest SetSlowMode changed it.
bool IsSlowModeChanged();

} // namespace SixAxisSensorDeviceUtil

} // namespace Marovane::InputManagement
