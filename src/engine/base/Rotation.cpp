/*
 * Converts rotations between quaternions, Euler angles, directions and matrices, and blends them.
 * LookRotation falls back on FromToRotation, and that on AngleAxis, where a direction leaves no
 * unique answer. Placement takes a matrix apart through LookRotation and builds one from its three
 * parts.
 */
#include "engine/base/Rotation.h"

#include <cmath>

namespace Engine {
namespace {

float ToWrappedDegrees(double radians) {
    // Rounding noise just below zero would otherwise read as almost a full turn.
    constexpr double noise = 1e-4;
    const double degrees = radians * 180.0 / std::numbers::pi;
    // -90 becomes 270, while -0.00005 becomes 0.
    return static_cast<float>(degrees < -noise ? degrees + 360.0 : std::max(degrees, 0.0));
}

// A quaternion and its negative are the same rotation. A negative dot product means that the plain
// blend would take the long way round.
Quat OnSameSide(Quat rotation, Quat reference) {
    return glm::dot(rotation, reference) < 0.0f ? -rotation : rotation;
}

} // namespace

Quat FromEuler(Vec3 degrees) {
    return AngleAxis(degrees.y, Axis::up) * AngleAxis(degrees.x, Axis::right) *
           AngleAxis(degrees.z, Axis::forward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::dmat3 basis = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const glm::dvec3 right = basis[0];
    const glm::dvec3 up = basis[1];
    const glm::dvec3 forward = basis[2];

    const double level = std::hypot(forward.x, forward.z);
    const float pitch = ToWrappedDegrees(std::atan2(-forward.y, level));
    // Here forward is almost vertical, so its x and z are mere noise, and y and z turn about the
    // same line. The heading is read from the right axis instead.
    if (level < 1e-4)
        return {pitch, ToWrappedDegrees(std::atan2(-right.z, right.x)), 0.0f};

    return {pitch, ToWrappedDegrees(std::atan2(forward.x, forward.z)),
            ToWrappedDegrees(std::atan2(right.y, up.y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3(0.0f) ? noRotation : glm::angleAxis(degrees * degreesToRadians, unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    const Vec3 x = Normalized(glm::cross(Normalized(up), z));
    // No sideways axis is left when forward is zero or runs along up.
    if (x == Vec3(0.0f))
        return FromToRotation(Axis::forward, z);
    return glm::normalize(glm::quat_cast(Mat3(x, glm::cross(z, x), z)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    const Vec3 start = Normalized(from);
    const Vec3 end = Normalized(to);
    const float cosine = glm::dot(start, end);
    // This is the half-way quaternion: for a right angle it is 1 and a cross product of length 1,
    // which normalizes to a 90 degree turn. A zero input gives 1 and a zero vector, no rotation.
    // Near opposite directions both parts vanish, so those are handled below.
    if (cosine > -0.999999f)
        return glm::normalize(Quat(1.0f + cosine, glm::cross(start, end)));

    // Any axis square to start will do for a half turn; the choice avoids one that start nearly
    // lies on.
    const Vec3 aside = std::abs(start.y) < 0.9f ? Axis::up : Axis::right;
    return AngleAxis(180.0f, ProjectOnPlane(aside, start));
}

float AngleBetween(Quat a, Quat b) {
    const Quat turn = glm::conjugate(a) * b;
    // The absolute w treats a quaternion and its negative alike and keeps the result within 180
    // degrees.
    return 2.0f * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * radiansToDegrees;
}

Quat Slerp(Quat from, Quat to, float share) {
    return SlerpUnclamped(from, to, Clamp01(share));
}

Quat SlerpUnclamped(Quat from, Quat to, float share) {
    return glm::normalize(glm::slerp(from, to, share));
}

Quat Nlerp(Quat from, Quat to, float share) {
    return NlerpUnclamped(from, to, Clamp01(share));
}

Quat NlerpUnclamped(Quat from, Quat to, float share) {
    return glm::normalize(from * (1.0f - share) + OnSameSide(to, from) * share);
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = AngleBetween(from, to);
    // With 90 degrees to go and 30 allowed, the share is 1/3. The test for zero keeps a negative
    // maxDegrees from dividing by it.
    return angle == 0.0f || angle <= maxDegrees ? to : SlerpUnclamped(from, to, maxDegrees / angle);
}

Placement Placement::FromMatrix(const Mat4& matrix) {
    const Mat3 basis(matrix);
    Vec3 scale(glm::length(basis[0]), glm::length(basis[1]), glm::length(basis[2]));
    // A rotation cannot mirror, so the sign has to go into the scale. LookRotation sees only y and
    // z, which leaves x free to carry it.
    if (glm::determinant(basis) < 0.0f)
        scale.x = -scale.x;

    const auto direction = [&](int axis) {
        // A column of zero length is passed on as it is, since dividing it would give NaN.
        return scale[axis] == 0.0f ? basis[axis] : basis[axis] / scale[axis];
    };
    return {Vec3(matrix[3]), LookRotation(direction(2), direction(1)), scale};
}

Mat4 Placement::ToMatrix() const {
    const Mat3 basis = glm::mat3_cast(rotation);
    return {Vec4(basis[0] * scale.x, 0.0f), Vec4(basis[1] * scale.y, 0.0f), Vec4(basis[2] * scale.z, 0.0f),
            Vec4(position, 1.0f)};
}

} // namespace Engine
