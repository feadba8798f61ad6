#include "engine/input/InputValue.h"

#include <cmath>

namespace Engine {

float InputValue::Magnitude() const {
    if (const auto* number = std::get_if<float>(&value))
        return std::abs(*number);
    if (const auto* vector = std::get_if<Vec2>(&value))
        return glm::length(*vector);
    if (const auto* vector = std::get_if<Vec3>(&value))
        return glm::length(*vector);

    // The report of a touch's end still counts, so that listeners learn where and how it ended.
    return std::get<TouchState>(value).phase == TouchPhase::None ? 0.0f : 1.0f;
}

} // namespace Engine
