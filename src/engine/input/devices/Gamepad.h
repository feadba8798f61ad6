/*
 * Declares a gamepad's controls, each added to the device by its member's initializer under the
 * path that bindings use, as in "<Gamepad>/leftStick". The base is constructed first, so the
 * initializers can call its functions.
 */
#pragma once

#include "engine/input/InputDevice.h"

namespace Engine {

/// One connected game controller. Face buttons are named by where they lie; a stick's y points up.
class Gamepad final : public InputDevice {
public:
    Gamepad() : InputDevice("Gamepad") {}

    InputControl& leftStick = AddStick("leftStick");
    InputControl& rightStick = AddStick("rightStick");
    // Added as a stick, so one control covers all four directions.
    InputControl& dpad = AddStick("dpad");

    InputControl& buttonNorth = AddButton("buttonNorth");
    InputControl& buttonEast = AddButton("buttonEast");
    InputControl& buttonSouth = AddButton("buttonSouth");
    InputControl& buttonWest = AddButton("buttonWest");

    InputControl& leftShoulder = AddButton("leftShoulder");
    InputControl& rightShoulder = AddButton("rightShoulder");
    // The triggers are added in the same way as the face buttons.
    InputControl& leftTrigger = AddButton("leftTrigger");
    InputControl& rightTrigger = AddButton("rightTrigger");
    InputControl& leftStickPress = AddButton("leftStickPress");
    InputControl& rightStickPress = AddButton("rightStickPress");
    InputControl& start = AddButton("start");
    InputControl& select = AddButton("select");
};

} // namespace Engine
