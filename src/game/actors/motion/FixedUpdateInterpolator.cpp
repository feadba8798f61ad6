/*
 * Chases a target pose in fixed steps and blends the last two poses for the frames between.
 * FixedInterpolate chooses by distance whether the position lands exactly, is smoothed or jumps;
 * Position and Rotation then read between the last pose and the current one. The velocity and
 * deriv carry the smoothing from one step to the next.
 */
#include "game/actors/motion/FixedUpdateInterpolator.h"

#include "engine/base/Rotation.h"
#include "engine/base/Time.h"
#include "game/core/util/QuaternionUtil.h"

namespace Marovane::Actors {

namespace {

// With a step of 0.02, a frame 0.005 after the latest fixed time gives 0.25, so the pose shown is
// a quarter of the way from last to current.
float ShareOfFixedStep() {
    return (Time::Now() - Time::FixedNow()) / Time::fixedStep;
}

} // namespace

FixedUpdateInterpolator::FixedUpdateInterpolator(Vec3 position, Quat rotation,
                                                 const LocomotionSmoothing& settings)
    : settings(settings),
      currentPosition(position),
      lastPosition(position),
      currentRotation(rotation),
      lastRotation(rotation) {}

void FixedUpdateInterpolator::FixedInterpolate(Vec3 target, Quat rotation) {
    const float distance = glm::distance(currentPosition, target);

    if (distance <= settings.closeSnapDistance) {
        currentPosition = target;
        lastPosition = target;
        velocity = Vec3(0.0f);

        // The position has landed, but the rotation may still be far off, in which case it goes on
        // turning smoothly on the spot.
        if (AngleBetween(rotation, currentRotation) > settings.closeSnapAngle) {
            Turn(rotation);
        } else {
            Teleport(target, rotation);
            // Teleport keeps the velocities, so the rate of the last turn would linger without
            // this.
            turnVelocity = 0.0f;
        }
    } else if (distance < settings.snapDistance) {
        Turn(rotation);
        // Must be saved before the smoothing overwrites it, since Position blends from it.
        lastPosition = currentPosition;
        currentPosition = SmoothDamp(currentPosition, target, velocity, settings.smoothTime, Time::fixedStep,
                                     settings.maxSpeed);
    } else {
        // Makes last and current equal, so that no frame shows the body sweeping across the gap.
        Teleport(target, rotation);
    }
}

void FixedUpdateInterpolator::Stop() {
    velocity = Vec3(0.0f);
    turnVelocity = 0.0f;
}

void FixedUpdateInterpolator::Teleport(Vec3 position, Quat rotation) {
    currentPosition = position;
    lastPosition = position;
    currentRotation = rotation;
    lastRotation = rotation;
}

Vec3 FixedUpdateInterpolator::Position() const {
    return LerpUnclamped(lastPosition, currentPosition, ShareOfFixedStep());
}

Quat FixedUpdateInterpolator::Rotation() const {
    return Slerp(lastRotation, currentRotation, ShareOfFixedStep());
}

void FixedUpdateInterpolator::Turn(Quat rotation) {
    const Vec3 facing = currentRotation * Axis::forward;
    const Vec3 wanted = rotation * Axis::forward;
    const bool isLeft = glm::dot(currentRotation * Axis::right, wanted) < 0.0f;

    // Compares a cosine, not an angle: a limit of 15 gives 1 - 0.262 = 0.738, and a dot product at
    // or below that counts as a sharp turn.
    if (glm::dot(facing, wanted) > 1.0f - settings.turnAngleLimit * degreesToRadians)
        turnDirection = Direction::None;
    else
        turnDirection = isLeft ? Direction::Left : Direction::Right;

    lastRotation = currentRotation;
    currentRotation =
        QuaternionUtil::SmoothDamp(currentRotation, rotation, deriv, settings.angularSmoothTime);

    // Measures what was really turned in this step, not what was wanted: 1.8 degrees in a step of
    // 0.02 makes 90 a second, negative when the target lies to the left.
    const float turned = AngleBetween(facing, currentRotation * Axis::forward);
    turnVelocity = (isLeft ? -turned : turned) / Time::fixedStep;
}

} // namespace Marovane::Actors
