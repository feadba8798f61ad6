#pragma once

#include "engine/scene/Transform.h"
#include "game/actors/motion/ActorMotorConfig.h"

namespace Marovane::Actors {

/// Ignores everything, answers zeroes, and is never stopped. The other simple motors each add to it.
class NullActorMotor : public IActorMotor {
public:
    static const std::shared_ptr<NullActorMotor>& Constant();

    void Destroy() override {}
    bool IsCompletelyStopped() const override { return false; }
    bool Enabled() const override { return enabled; }
    void SetEnabled(bool value) override { enabled = value; }

    Vec3 Position() const override { return Vec3(0.0f); }
    Vec3 MoveTarget() const override { return TryGetTarget().value_or(Position()); }
    Quat Rotation() const override { return Quat(0.0f, 0.0f, 0.0f, 0.0f); }
    Quat RotateTarget() const override { return Rotation(); }
    float DistanceToTarget() const override { return glm::distance(Position(), MoveTarget()); }
    float MaxVelocity() const override { return 0.0f; }
    Vec3 Velocity() const override { return Vec3(0.0f); }
    std::optional<Vec3> TryGetTarget() const override { return std::nullopt; }

    void SetTarget(Vec3) override {}
    void SetDirection(Vec3) override {}
    void TurnTowards(Quat) override {}
    void Stop(bool) override {}
    void Teleport(Vec3, Quat, bool) override {}
    void Update(float) override {}
    int PushVelocityOverride(float) override { return 0; }
    void PopVelocityOverride(int) override {}

private:
    bool enabled = false;
};

/// Stands where its object does, and cannot even be teleported.
class ImmobileActorMotor : public NullActorMotor {
public:
    explicit ImmobileActorMotor(Transform& actorRoot) : actorRoot(&actorRoot) {}

    bool IsCompletelyStopped() const override { return true; }
    Vec3 Position() const override { return actorRoot ? actorRoot->Position() : Vec3(0.0f); }
    Quat Rotation() const override { return actorRoot ? actorRoot->Rotation() : noRotation; }

protected:
    Handle<Transform> actorRoot;
};

/// The base of the motors that remember a destination and place their object by hand.
class DirectActorMotor : public ImmobileActorMotor {
public:
    using ImmobileActorMotor::ImmobileActorMotor;

    std::optional<Vec3> TryGetTarget() const override { return destination; }
    void SetTarget(Vec3 position) override { destination = position; }
    void Stop(bool) override { destination.reset(); }
    void Teleport(Vec3 position, Quat rotation, bool) override;

private:
    std::optional<Vec3> destination;
};

/// Only turns. After a teleport it turns back to the facing that it was last asked for.
class StationaryActorMotor final : public DirectActorMotor {
public:
    StationaryActorMotor(Transform& actorRoot, float turnSpeed)
        : DirectActorMotor(actorRoot), turnSpeed(turnSpeed), deciredRotation(actorRoot.Rotation()) {}

    void TurnTowards(Quat rotation) override { deciredRotation = rotation; }
    void Update(float delta) override;

private:
    float turnSpeed;
    Quat deciredRotation;
};

/// Flies straight to its destination, through anything, and never turns by itself.
class GhostActorMotor final : public DirectActorMotor {
public:
    GhostActorMotor(Transform& actorRoot, float speed) : DirectActorMotor(actorRoot), speed(speed) {}

    bool IsCompletelyStopped() const override { return glm::length(Velocity()) < 0.001f; }
    float MaxVelocity() const override { return speed; }
    Vec3 Velocity() const override;
    void TurnTowards(Quat rotation) override { Teleport(Position(), rotation, true); }
    void Update(float delta) override;

private:
    bool IsUnderWay() const;

    float speed;
};

class StationaryMotorConfig final : public ActorMotorConfig {
public:
    float turnSpeed = 4.0f; ///< The share of the remaining angle that it covers, a second.

    static void Describe(TypeBuilder<StationaryMotorConfig>& type);

    std::shared_ptr<IActorMotor> Create(GameObject& actorRoot) const override;
};

class GhostMotorConfig final : public ActorMotorConfig {
public:
    float speed = 4.0f;

    static void Describe(TypeBuilder<GhostMotorConfig>& type);

    std::shared_ptr<IActorMotor> Create(GameObject& actorRoot) const override;
};

} // namespace Marovane::Actors
