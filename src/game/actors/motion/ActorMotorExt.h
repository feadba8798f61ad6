#pragma once

#include "engine/base/Rotation.h"
#include "game/contracts/actors/IActorMotor.h"

namespace Marovane::Actors::ActorMotorExt {

inline void Face(IActorMotor& motor, Vec3 eulerDegrees) {
    motor.TurnTowards(FromEuler(eulerDegrees));
}

/// Not flattened: a point higher up tilts the facing.
inline void FacePosition(IActorMotor& motor, Vec3 position) {
    motor.TurnTowards(LookRotation(Normalized(position - motor.Position())));
}

inline void Teleport(IActorMotor& motor, Vec3 position, float yawDegrees) {
    motor.Teleport(position, AngleAxis(yawDegrees, Axis::up), true);
}

inline void Teleport(IActorMotor& motor, Vec3 position) {
    motor.Teleport(position, motor.Rotation(), true);
}

/// The upright rotation that faces along a direction, whatever its slope.
inline Quat LevelLookRotation(Vec3 direction) {
    return LookRotation(Normalized(ProjectOnPlane(direction, Axis::up)));
}

} // namespace Marovane::Actors::ActorMotorExt
