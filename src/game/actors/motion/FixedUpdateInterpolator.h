#pragma once

#include "engine/base/Math.h"

namespace Marovane::Actors {

struct LocomotionSmoothing {
    float maxSpeed = 5.0f;
    float smoothTime = 0.2f;
    float angularSmoothTime = 0.2f;
    float turnAngleLimit = 15.0f; ///< Sets what counts as a sharp turn: 15 means from about 42 degrees on.
    float snapDistance = 1.5f;    ///< From this far behind, the body jumps to its motor.
    float closeSnapDistance = 0.005f; ///< This near, it lands exactly.
    float closeSnapAngle = 0.5f;
};

/// Follows a target smoothly, once a fixed step, and tells where that leaves the body in the frames between.
class FixedUpdateInterpolator {
public:
    enum class Direction { None, Right, Left };

    FixedUpdateInterpolator(Vec3 position, Quat rotation, const LocomotionSmoothing& settings);

    void FixedInterpolate(Vec3 target, Quat rotation);
    void Stop();

    /// Keeps the velocities.
    void Teleport(Vec3 position, Quat rotation);

    Vec3 Position() const;
    Quat Rotation() const;
    Vec3 Velocity() const { return velocity; }
    float MaxSpeed() const { return settings.maxSpeed; }

    /// Degrees a second, positive to the right.
    float TurnVelocity() const { return turnVelocity; }

    /// None unless the last step was part of a sharp turn.
    Direction TurnDirection() const { return turnDirection; }

private:
    void Turn(Quat rotation);

    LocomotionSmoothing settings;
    Vec3 currentPosition;
    Vec3 lastPosition;
    Quat currentRotation;
    Quat lastRotation;
    Vec3 velocity{0.0f};
    Vec4 deriv{0.0f};
    float turnVelocity = 0.0f;
    Direction turnDirection = Direction::None;
};

} // namespace Marovane::Actors
