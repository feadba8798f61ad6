/*
 * Does the arithmetic behind the engine's rounding, stepping, smoothing, angle and noise
 * functions. The public overloads are thin: rounding ends in one saturating cast, and the float,
 * Vec2 and Vec3 forms of stepping and smoothing share one template each. Nothing is kept between
 * calls, so the caller holds the smoothing velocity and passes it back on the next step.
 */
#include "engine/base/Math.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Engine {
namespace {

int Saturate(double whole) {
    // NaN fails both comparisons in Clamp and would reach the cast, which is undefined for it.
    if (std::isnan(whole))
        return 0;
    // Clamped as a double, which holds both int limits exactly; a float would round the upper one
    // up, out of range.
    return static_cast<int>(Clamp(whole, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

template<class V>
V StepTowards(V current, V target, float maxStep) {
    const float distance = glm::distance(current, target);
    // The test for zero keeps a negative step from dividing by zero when already at the target.
    if (distance == 0.0f || distance <= maxStep)
        return target;
    return current + (target - current) / distance * maxStep;
}

template<class V>
V Damp(V current, V target, V& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    if (deltaTime <= 0.0f)
        return current;

    smoothTime = std::max(smoothTime, 1e-4f);
    const float frequency = 2.0f / smoothTime;
    const float decay = std::exp(-frequency * deltaTime);

    // The speed limit works by bringing the goal nearer.
    const V goal = StepTowards(current, target, maxSpeed * smoothTime);
    const V offset = current - goal;
    // Exact solution of a critically damped spring, not an Euler step, so long frames stay stable.
    // From 0 to 10 at rest, with smoothTime 1 and deltaTime 0.5: frequency 2, decay 0.368, offset
    // -10, drift -10, so next is 10 - 20 * 0.368 = 2.64 and velocity becomes 7.36.
    const V drift = (velocity + frequency * offset) * deltaTime;
    const V next = goal + (offset + drift) * decay;
    velocity = (velocity - frequency * drift) * decay;

    // Positive when the step ended beyond the real target, as seen from the start.
    const bool overshot = glm::dot(target - current, next - target) > 0.0f;
    if (!overshot)
        return next;

    velocity = V(0.0f);
    return target;
}

/// How far a point lies up the slope that belongs to one corner of the noise grid.
float NoiseSlope(int cornerX, int cornerY, Vec2 offset) {
    // Unsigned, so negative corners and overflowing products wrap in a defined way.
    auto hash = static_cast<std::uint32_t>(cornerX) * 0x9E3779B1u;
    hash ^= static_cast<std::uint32_t>(cornerY) * 0x85EBCA77u;
    hash = (hash ^ (hash >> 15)) * 0x2C1B3C6Du;
    hash ^= hash >> 13;

    const float angle = static_cast<float>(hash & 0xFFu) * (2.0f * pi / 256.0f);
    return offset.x * std::cos(angle) + offset.y * std::sin(angle);
}

} // namespace

int RoundToInt(float value) {
    return Saturate(std::nearbyint(value));
}

int FloorToInt(float value) {
    return Saturate(std::floor(value));
}

int CeilToInt(float value) {
    return Saturate(std::ceil(value));
}

int TruncateToInt(float value) {
    return Saturate(std::trunc(value));
}

bool Approximately(float a, float b) {
    const float tolerance = 1e-6f * std::max(std::abs(a), std::abs(b));
    // The floor lets two zeros compare equal, since the comparison is strict.
    return std::abs(a - b) < std::max(tolerance, std::numeric_limits<float>::min());
}

float Repeat(float value, float length) {
    // Floor makes negatives wrap upwards: -30 in 360 gives 330. The clamp catches rounding, so a
    // tiny negative value can give length itself.
    return Clamp(value - std::floor(value / length) * length, 0.0f, length);
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference -340 wraps to 20; from 10 to 350 it is 340, which becomes -20.
    const float turn = Repeat(to - from, 360.0f);
    return turn > 180.0f ? turn - 360.0f : turn;
}

float LerpAngle(float from, float to, float share) {
    return from + DeltaAngle(from, to) * Clamp01(share);
}

float MoveTowards(float current, float target, float maxStep) {
    return StepTowards(current, target, maxStep);
}

Vec2 MoveTowards(Vec2 current, Vec2 target, float maxStep) {
    return StepTowards(current, target, maxStep);
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep) {
    return StepTowards(current, target, maxStep);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed) {
    return Damp(current, target, velocity, smoothTime, deltaTime, maxSpeed);
}

Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime,
                float maxSpeed) {
    return Damp(current, target, velocity, smoothTime, deltaTime, maxSpeed);
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed) {
    return Damp(current, target, velocity, smoothTime, deltaTime, maxSpeed);
}

Vec3 ProjectOnPlane(Vec3 vector, Vec3 normal) {
    const Vec3 unit = Normalized(normal);
    return vector - unit * glm::dot(vector, unit);
}

float AngleBetween(Vec3 a, Vec3 b) {
    if (LengthSquared(a) == 0.0f || LengthSquared(b) == 0.0f)
        return 0.0f;
    // Needs no unit vectors, and stays accurate near 0 and 180, where acos does not.
    return std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)) * radiansToDegrees;
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    return AngleBetween(from, to) * Sign(glm::dot(axis, glm::cross(from, to)));
}

float PerlinNoise(float x, float y) {
    const int left = FloorToInt(x);
    const int bottom = FloorToInt(y);
    const int right = WrappingAdd(left, 1);
    const int top = WrappingAdd(bottom, 1);
    const Vec2 inCell = glm::fract(Vec2(x, y));
    // Its slope is zero at both cell edges, so neighbouring cells join smoothly.
    const Vec2 fade = inCell * inCell * inCell * (inCell * (inCell * 6.0f - 15.0f) + 10.0f);

    const float below = LerpUnclamped(NoiseSlope(left, bottom, inCell),
                                      NoiseSlope(right, bottom, inCell - Vec2(1, 0)), fade.x);
    const float above = LerpUnclamped(NoiseSlope(left, top, inCell - Vec2(0, 1)),
                                      NoiseSlope(right, top, inCell - Vec2(1, 1)), fade.x);
    // Unit slopes reach at most about 0.707 either way, which the division brings to 0.5.
    return Clamp01(0.5f + LerpUnclamped(below, above, fade.y) / std::numbers::sqrt2_v<float>);
}

} // namespace Engine
