#pragma once

#include "engine/input/InputDevice.h"

namespace Engine {

/// A stylus. The desktop window has none; a target that does adds the device and feeds it.
class Pen final : public InputDevice {
public:
    Pen() : InputDevice("Pen") {}

    InputControl& position = AddVector2({.path = "position", .usage = "Point", .survivesReset = true});
    InputControl& tip = AddControl({.path = "tip", .alias = "press", .usage = "PrimaryAction"});
    InputControl& pressure = AddControl({.path = "pressure", .usage = "Pressure"});
};

} // namespace Engine
