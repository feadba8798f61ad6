#pragma once

#include "engine/input/InputValue.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

class InputDevice;

/// How a device declares one of its controls.
struct ControlLayout {
    std::string path;           ///< Below the device: "tip", "leftStick/up".
    InputValue rest;            ///< What it reads when left alone; also fixes its kind.
    std::string alias;          ///< A second path that bindings may use.
    std::string usage;          ///< Lets a binding name it by purpose: "{PrimaryAction}".
    bool survivesReset = false; ///< A pointer stays where it is when its buttons are let go.
};

/// One button, axis, vector or touch of a device. Its value changes only inside InputSystem::Update.
class InputControl {
public:
    explicit InputControl(ControlLayout layout) : layout(std::move(layout)), value(this->layout.rest) {}

    const InputValue& Value() const { return value; }
    template<class T>
    T ReadValue() const {
        return value.As<T>();
    }
    float Magnitude() const { return value.Magnitude(); }
    bool IsPressed() const { return value.IsPressed(); }

    /// True while the actions are being told of the report that changed it.
    bool HasChanged() const { return hasChanged; }

    /// How often it has gone down. A press and its release within one update count too, which a key tapped by
    /// a fast finger or a tool often is.
    std::uint32_t Presses() const { return presses; }

    /// Whether a binding's path below the device means this control, in any letter case.
    bool Matches(std::string_view path) const;

    /// The device that has it.
    const InputDevice& Device() const { return *device; }

private:
    friend class InputDevice;

    ControlLayout layout;
    const InputDevice* device = nullptr;
    InputValue value;
    bool hasChanged = false;
    std::uint32_t presses = 0; ///< Wraps.

    /// Set for a control that is a view of another, as "scroll/y" is of "scroll".
    const InputControl* parent = nullptr;
    InputValue (*derive)(const InputValue& parentValue) = nullptr;
};

} // namespace Engine
