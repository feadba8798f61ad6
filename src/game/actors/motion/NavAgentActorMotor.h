#pragma once

#include "engine/navigation/NavMeshAgent.h"
#include "game/actors/motion/ActorMotorConfig.h"
#include "game/actors/motion/ILocomotionMotor.h"

#include <vector>

namespace Marovane::Actors {

struct NavAgentMotorSettings {
    float maxSpeed = 3.5f;
    float maxAngularSpeed = 120.0f; ///< Degrees a second.
    float acceleration = 8.0f;

    // The pin-turn values hold while it has more than the threshold to turn, and while it is steered.
    float pinTurnAngleThreshold = 130.0f;
    float pinTurnMaxAngularSpeed = 240.0f;
    float pinTurnAcceleration = 16.0f;

    float stoppingDistance = 0.0f;
    float radius = 0.5f;
    float height = 2.0f;
    AvoidanceQuality quality = AvoidanceQuality::High;
    int priority = 50;
    bool autoRepath = true;
    bool autoTraverseOffMeshLink = true; ///< Kept with the rest; the agent always crosses links by itself.
    std::uint32_t areaMask = 7;

    /// Without one the agent moves the body directly, and the motor never counts as stopped.
    Ref<LocomotionMotorConfig> locomotion;
};

class NavAgentActorMotorConfig final : public ActorMotorConfig, public NavAgentMotorSettings {
public:
    static void Describe(TypeBuilder<NavAgentActorMotorConfig>& type);

    std::shared_ptr<IActorMotor> Create(GameObject& actorRoot) const override;
};

/// Walks the navigation mesh, along a path or steered by a direction, through an agent that it adds to the
/// actor's object. It ignores orders while disabled or destroyed, but not while its object is merely off.
class NavAgentActorMotor final : public IActorMotor {
public:
    NavAgentActorMotor(GameObject& object, NavAgentMotorSettings settings);

    void Destroy() override;
    bool IsCompletelyStopped() const override;
    bool Enabled() const override { return navAgent && navAgent->IsEnabled(); }
    void SetEnabled(bool value) override;

    Vec3 Position() const override;
    Vec3 MoveTarget() const override { return navAgent ? navAgent->Destination() : Position(); }
    Quat Rotation() const override { return SyncsWithTransform() ? actorRoot->Rotation() : rotation; }
    Quat RotateTarget() const override { return SyncsWithTransform() ? actorRoot->Rotation() : rotateTarget; }
    float DistanceToTarget() const override;
    float MaxVelocity() const override;
    Vec3 Velocity() const override { return navAgent ? navAgent->Velocity() : Vec3(0.0f); }

    /// It keeps its target after arriving, until Stop.
    std::optional<Vec3> TryGetTarget() const override;
    void SetTarget(Vec3 position) override;
    void SetDirection(Vec3 direction) override;
    void TurnTowards(Quat facing) override;
    void Stop(bool immediate) override;

    /// Does nothing for a point that is far from the mesh.
    void Teleport(Vec3 destination, Quat facing, bool syncLocomotion) override;
    void Update(float delta) override;

    int PushVelocityOverride(float maxVelocity) override;
    void PopVelocityOverride(int id) override;

private:
    struct VelocityOverride {
        int id;
        float maxVelocity;
    };

    bool SyncsWithTransform() const { return !config.locomotion && actorRoot; }
    void ApplyConfigToNavAgent(NavMeshAgent& agent) const;
    void ApplySpeedLimit();
    void UsePinTurn(bool isPinTurn);
    void Steer(float delta);
    void FaceSteering();
    void FacePath();

    NavAgentMotorSettings config;
    Handle<Transform> actorRoot;
    Handle<NavMeshAgent> navAgent;
    Handle<ILocomotionMotor> locomotion;

    Quat rotation;
    Quat rotateTarget;
    std::optional<Quat> idleRotation; ///< Asked for by TurnTowards, and taken while standing.
    Vec3 moveDirection{0.0f};

    std::vector<VelocityOverride> velocityOverrides; ///< Oldest first.
    int overrideIndexCounter = 0;
};

} // namespace Marovane::Actors
