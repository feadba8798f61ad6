/*
 * Builds curves from keyframes and evaluates them with a cubic between the two keys around a time.
 * The constructor sorts the keys, and the binary search in Evaluate depends on that order.
 */
#include "engine/base/Curve.h"

#include <algorithm>
#include <cmath>

namespace Engine {

Curve::Curve(std::vector<Keyframe> keys) : keys(std::move(keys)) {
    // Keys that share a time keep their given order, so the last of them starts the next segment
    // and the curve jumps there.
    std::ranges::stable_sort(this->keys, {}, &Keyframe::time);
}

Curve Curve::Constant(float value) {
    return Curve({Keyframe{0.0f, value}});
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    const float slope = startTime == endTime ? 0.0f : (endValue - startValue) / (endTime - startTime);
    return Curve({{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}});
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    // The tangents stay 0, which leaves only the smoothstep part of Evaluate.
    return Curve({{startTime, startValue}, {endTime, endValue}});
}

float Curve::Evaluate(float time) const {
    if (keys.empty())
        return 0.0f;

    // Finds the first key strictly later than the time, so the span below is never zero, even with
    // duplicate times.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
    if (next == keys.begin())
        return keys.front().value;
    if (next == keys.end())
        return keys.back().value;

    const Keyframe& from = *std::prev(next);
    const Keyframe& to = *next;
    if (std::isinf(from.outTangent) || std::isinf(to.inTangent))
        return from.value;

    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1.0f - t;
    // The tangents' share of the Hermite cubic, zero at both keys. On a line from (0, 0) to (1,
    // 1), t = 0.25 gives 0.15625 from the smoothstep and 0.09375 from here, together 0.25.
    const float bend = span * t * rest * (from.outTangent * rest - to.inTangent * t);
    return from.value + (to.value - from.value) * t * t * (3.0f - 2.0f * t) + bend;
}

} // namespace Engine
