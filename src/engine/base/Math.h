#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <concepts>
#include <limits>
#include <numbers>

namespace Engine {

// Space is left-handed: x right, y up, z forward. Matrices are GLM's, indexed [column][row].
// GLM's types start uninitialized: give every member a value, and a Quat the value noRotation.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Vec3i = glm::ivec3;
using Quat = glm::quat;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;

inline constexpr float pi = std::numbers::pi_v<float>;
inline constexpr float degreesToRadians = pi / 180.0f;
inline constexpr float radiansToDegrees = 180.0f / pi;
inline constexpr float infinity = std::numeric_limits<float>::infinity();
inline const Quat noRotation{1.0f, 0.0f, 0.0f, 0.0f};

namespace Axis {
inline const Vec3 right{1.0f, 0.0f, 0.0f};
inline const Vec3 up{0.0f, 1.0f, 0.0f};
inline const Vec3 forward{0.0f, 0.0f, 1.0f};
} // namespace Axis

/// Unlike std::clamp, this is defined for crossed limits: the lower one is tested first.
template<class T>
constexpr T Clamp(T value, std::type_identity_t<T> lowest, std::type_identity_t<T> highest) {
    return value < lowest ? lowest : value > highest ? highest : value;
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

template<class T>
constexpr T LerpUnclamped(const T& from, const T& to, float share) {
    return from + (to - from) * share;
}

template<class T>
constexpr T Lerp(const T& from, const T& to, float share) {
    return LerpUnclamped(from, to, Clamp01(share));
}

/// Where a value lies between two others, clamped to 0..1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}

/// Eases in and out between two values.
constexpr float SmoothStep(float from, float to, float share) {
    const float t = Clamp01(share);
    return LerpUnclamped(from, to, t * t * (3.0f - 2.0f * t));
}

/// 1 for zero.
constexpr float Sign(float value) {
    return value >= 0.0f ? 1.0f : -1.0f;
}

/// A remainder that is never negative. The count must be above zero.
constexpr int Modulo(int value, int count) {
    const int remainder = value % count;
    return remainder < 0 ? remainder + count : remainder;
}

/// Stored integers wrap; they never overflow.
template<std::integral T>
constexpr T WrappingAdd(T a, std::type_identity_t<T> b) {
    return static_cast<T>(static_cast<unsigned long long>(a) + static_cast<unsigned long long>(b));
}

// These saturate at the limits of int and give 0 for NaN. Halves round to even.
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);
int TruncateToInt(float value);

/// Equal but for rounding.
bool Approximately(float a, float b);

/// Wraps a value into 0..length.
float Repeat(float value, float length);

/// The shortest turn from one angle to another, in degrees from -180 to 180.
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float share);

float MoveTowards(float current, float target, float maxStep);
Vec2 MoveTowards(Vec2 current, Vec2 target, float maxStep);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep);

/// One step of critically damped smoothing, which never overshoots. A step of no time changes nothing.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = infinity);
Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime,
                float maxSpeed = infinity);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed = infinity);

template<int N>
float LengthSquared(const glm::vec<N, float>& vector) {
    return glm::dot(vector, vector);
}

/// Zero for a vector too short to have a direction.
template<int N>
glm::vec<N, float> Normalized(const glm::vec<N, float>& vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : glm::vec<N, float>(0.0f);
}

template<int N>
glm::vec<N, float> ClampLength(const glm::vec<N, float>& vector, float maxLength) {
    const float length = glm::length(vector);
    return length > maxLength && length > 0.0f ? vector * (maxLength / length) : vector;
}

template<int N>
bool IsFinite(const glm::vec<N, float>& vector) {
    return !glm::any(glm::isnan(vector)) && !glm::any(glm::isinf(vector));
}

Vec3 ProjectOnPlane(Vec3 vector, Vec3 normal);

/// In degrees, 0 to 180; 0 when either vector is zero.
float AngleBetween(Vec3 a, Vec3 b);
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);

/// For affine matrices: neither divides by w.
inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point) {
    return Vec3(matrix * Vec4(point, 1.0f));
}

inline Vec3 TransformVector(const Mat4& matrix, Vec3 vector) {
    return Vec3(matrix * Vec4(vector, 0.0f));
}

/// Smooth gradient noise in 0..1, which is 0.5 at whole coordinates.
float PerlinNoise(float x, float y);

} // namespace Engine
