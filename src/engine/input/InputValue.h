#pragma once

#include "engine/base/Math.h"

#include <variant>

namespace Engine {

enum class TouchPhase { None, Began, Moved, Ended, Canceled, Stationary };

/// One report about one touch. Positions are drawable pixels from the bottom left.
struct TouchState {
    int id = 0; ///< Counts the touches of this run, from 1.
    TouchPhase phase = TouchPhase::None;
    Vec2 position{0.0f};
    Vec2 delta{0.0f}; ///< Since the previous report.
    Vec2 startPosition{0.0f};
    float startTime = 0.0f; ///< Unscaled seconds.
    bool isPrimary = false; ///< It began while no other finger was down.
    bool isTap = false;     ///< It ended quickly, near where it began.

    bool IsInProgress() const {
        return phase == TouchPhase::Began || phase == TouchPhase::Moved || phase == TouchPhase::Stationary;
    }

    bool operator==(const TouchState&) const = default;
};

/// A button counts as pressed from this magnitude on.
inline constexpr float buttonPressPoint = 0.5f;

/// What a control, a composite or an action reads.
class InputValue {
public:
    InputValue() = default;
    InputValue(float value) : value(value) {}
    InputValue(bool isPressed) : value(isPressed ? 1.0f : 0.0f) {}
    InputValue(Vec2 value) : value(value) {}
    InputValue(Vec3 value) : value(value) {}
    InputValue(const TouchState& value) : value(value) {}

    /// T is float, Vec2, Vec3 or TouchState. A value of another kind reads as zero.
    template<class T>
    T As() const {
        const T* held = std::get_if<T>(&value);
        return held ? *held : T{};
    }

    /// How far from rest: a vector's length, a number's size, 1 for a report about a touch.
    float Magnitude() const;

    bool IsPressed() const { return Magnitude() >= buttonPressPoint; }

    bool operator==(const InputValue&) const = default;

private:
    std::variant<float, Vec2, Vec3, TouchState> value;
};

} // namespace Engine
