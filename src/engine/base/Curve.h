#pragma once

#include <span>
#include <vector>

namespace Engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;  ///< Slope on arrival. An infinite slope makes the segment a step.
    float outTangent = 0.0f; ///< Slope on leaving.

    bool operator==(const Keyframe&) const = default;
};

/// A value over time: Hermite segments between keys, held at the end values outside them.
class Curve {
public:
    Curve() = default;

    /// The keys may come in any order.
    explicit Curve(std::vector<Keyframe> keys);

    static Curve Constant(float value);
    static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);

    /// 0 for a curve with no keys.
    float Evaluate(float time) const;

    /// The time of the last key, or 0.
    float EndTime() const { return keys.empty() ? 0.0f : keys.back().time; }
    std::span<const Keyframe> Keys() const { return keys; }

    bool operator==(const Curve&) const = default;

private:
    std::vector<Keyframe> keys;
};

} // namespace Engine
