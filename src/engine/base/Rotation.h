#pragma once

#include "engine/base/Math.h"

namespace Engine {

/// Degrees, applied about z, then x, then y.
Quat FromEuler(Vec3 degrees);

/// Each angle is in [0, 360). Looking straight up or down, the whole turn is given to y and none to z.
Vec3 ToEuler(Quat rotation);

Quat AngleAxis(float degrees, Vec3 axis);

/// Turns z to `forward`, with y as near to `up` as it can be. No rotation for a zero `forward`.
Quat LookRotation(Vec3 forward, Vec3 up = Axis::up);

/// The shortest turn from one direction to another. No rotation when either is zero.
Quat FromToRotation(Vec3 from, Vec3 to);

/// In degrees, 0 to 180.
float AngleBetween(Quat a, Quat b);

// All of these take the short way round and answer a unit rotation.
Quat Slerp(Quat from, Quat to, float share);
Quat SlerpUnclamped(Quat from, Quat to, float share);
Quat Nlerp(Quat from, Quat to, float share);
Quat NlerpUnclamped(Quat from, Quat to, float share);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

/// A matrix taken apart: scale first, then rotation, then position.
struct Placement {
    Vec3 position{0.0f};
    Quat rotation = noRotation;
    Vec3 scale{1.0f};

    /// Shear is lost, and a mirroring comes back as a negative x scale.
    static Placement FromMatrix(const Mat4& matrix);
    Mat4 ToMatrix() const;
};

} // namespace Engine
