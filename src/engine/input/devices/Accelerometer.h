#pragma once

#include "engine/input/InputDevice.h"

namespace Engine {

/// A phone's motion sensor. The desktop window has none; a target that does adds the device and feeds it.
class Accelerometer final : public InputDevice {
public:
    Accelerometer() : InputDevice("Accelerometer") {}

    InputControl& acceleration = AddControl({.path = "acceleration", .rest = Vec3(0.0f)}); ///< In g.
};

} // namespace Engine
