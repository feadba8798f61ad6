#pragma once

#include "engine/input/actions/InputAction.h"

#include <string>

namespace Marovane::InputManagement {

/// A button as it is polled. The two edges last from the change until the next PreUpdate.
struct ButtonState {
    bool IsButton = false;
    bool IsButtonDown = false;
    bool IsButtonUp = false;

    void Evaluate(bool isOn);
    void Evaluate(float pressure) { Evaluate(pressure > 0.0f); }
    void Evaluate(const InputContext& context) { Evaluate(context.ReadValueAsButton()); }

    /// A touch without a phase changes nothing.
    void Evaluate(TouchPhase touchPhase);

    void PreUpdate();
    std::string ToString() const;
};

} // namespace Marovane::InputManagement
