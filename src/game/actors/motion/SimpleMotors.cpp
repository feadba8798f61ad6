/*
 * Moves and turns actors by writing straight to their transforms, held through a handle that is
 * checked before each write. A destination, or the stationary motor's facing, is only recorded
 * when it is asked for; Update then works it off in steps scaled by delta.
 */
#include "game/actors/motion/SimpleMotors.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/data/TypeBuilder.h"

namespace Marovane::Actors {

const std::shared_ptr<NullActorMotor>& NullActorMotor::Constant() {
    // Callers share this one object, so a SetEnabled through one of them shows for the rest.
    static const auto constant = std::make_shared<NullActorMotor>();
    return constant;
}

void DirectActorMotor::Teleport(Vec3 position, Quat rotation, bool) {
    if (actorRoot)
        actorRoot->SetPositionAndRotation(position, rotation);
}

void StationaryActorMotor::Update(float delta) {
    if (!actorRoot)
        return;

    const Quat current = actorRoot->Rotation();
    const bool hasArrived = AngleBetween(current, deciredRotation) == 0.0f;
    // Slerp covers a share of what is left: at a turnSpeed of 4 and a delta of 0.05 that is a
    // fifth, so 90 degrees become 72.
    actorRoot->SetRotation(hasArrived ? deciredRotation : Slerp(current, deciredRotation, turnSpeed * delta));
}

Vec3 GhostActorMotor::Velocity() const {
    return IsUnderWay() ? Normalized(MoveTarget() - Position()) * speed : Vec3(0.0f);
}

void GhostActorMotor::Update(float delta) {
    if (actorRoot && IsUnderWay())
        actorRoot->SetPosition(MoveTowards(Position(), MoveTarget(), speed * delta));
}

bool GhostActorMotor::IsUnderWay() const {
    constexpr float arrivalDistance = 0.1f;
    // Without a destination MoveTarget falls back to Position, so the distance is 0 and Velocity
    // does not normalize a zero vector.
    return DistanceToTarget() > arrivalDistance;
}

void StationaryMotorConfig::Describe(TypeBuilder<StationaryMotorConfig>& type) {
    type.Field("turnSpeed", &StationaryMotorConfig::turnSpeed);
}

std::shared_ptr<IActorMotor> StationaryMotorConfig::Create(GameObject& actorRoot) const {
    return std::make_shared<StationaryActorMotor>(actorRoot.GetTransform(), turnSpeed);
}

void GhostMotorConfig::Describe(TypeBuilder<GhostMotorConfig>& type) {
    type.Field("speed", &GhostMotorConfig::speed);
}

std::shared_ptr<IActorMotor> GhostMotorConfig::Create(GameObject& actorRoot) const {
    return std::make_shared<GhostActorMotor>(actorRoot.GetTransform(), speed);
}

} // namespace Marovane::Actors
