/*
 * Drives an actor through a navigation mesh agent, which either follows a path to a target or is
 * steered along a direction. The setters mostly record what is wanted; Update then steers, and
 * picks a facing from the steering, the path or the idle rotation, in that order. Where
 * SyncsWithTransform holds, the agent is told to update the transform itself, and Update picks no
 * facing. Otherwise the rotation is kept here, apart from the transform.
 */
#include "game/actors/motion/NavAgentActorMotor.h"

#include "engine/navigation/Navigation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/data/TypeBuilder.h"
#include "game/actors/motion/ActorMotorExt.h"

namespace Marovane::Actors {

namespace {

constexpr float restingSpeed = 0.01f;

/// Below this, a velocity is too faint to face along.
constexpr float faintSpeed = 0.1f;

Vec3 Flattened(Vec3 vector) {
    return ProjectOnPlane(vector, Axis::up);
}

} // namespace

void NavAgentActorMotorConfig::Describe(TypeBuilder<NavAgentActorMotorConfig>& type) {
    using Config = NavAgentActorMotorConfig;
    type.Field("maxSpeed", &Config::maxSpeed);
    type.Field("maxAngularSpeed", &Config::maxAngularSpeed);
    type.Field("acceleration", &Config::acceleration);
    type.Field("pinTurnAngleThreshold", &Config::pinTurnAngleThreshold);
    type.Field("pinTurnMaxAngularSpeed", &Config::pinTurnMaxAngularSpeed);
    type.Field("pinTurnAcceleration", &Config::pinTurnAcceleration);
    type.Field("stoppingDistance", &Config::stoppingDistance);
    type.Field("radius", &Config::radius);
    type.Field("height", &Config::height);
    type.Field("quality", &Config::quality);
    type.Field("priority", &Config::priority);
    type.Field("autoRepath", &Config::autoRepath);
    type.Field("autoTraverseOffMeshLink", &Config::autoTraverseOffMeshLink);
    type.Field("areaMask", &Config::areaMask);
    type.Field("locomotion", &Config::locomotion);
}

std::shared_ptr<IActorMotor> NavAgentActorMotorConfig::Create(GameObject& actorRoot) const {
    return std::make_shared<NavAgentActorMotor>(actorRoot, *this);
}

// The settings are a copy, so later edits to the asset's numbers do not reach this motor. The
// transform, the rotation and its target are each initialised from the one before, so their order
// of declaration in the class matters.
NavAgentActorMotor::NavAgentActorMotor(GameObject& object, NavAgentMotorSettings settings)
    : config(std::move(settings)),
      actorRoot(&object.GetTransform()),
      rotation(actorRoot->Rotation()),
      rotateTarget(rotation) {
    // The callback gets the agent as an argument because navAgent is not assigned until
    // AddComponent has returned.
    navAgent =
        &object.AddComponent<NavMeshAgent>([this](NavMeshAgent& agent) { ApplyConfigToNavAgent(agent); });
    if (config.locomotion)
        locomotion = &config.locomotion->CreateActorMotorLocomotion(object, *this);
}

void NavAgentActorMotor::Destroy() {
    if (navAgent)
        navAgent->Destroy();
    if (locomotion)
        locomotion->Destroy();
}

bool NavAgentActorMotor::IsCompletelyStopped() const {
    // The body trails the agent, so the agent's rest alone is not enough: the body must have
    // caught up as well.
    return glm::length(Velocity()) < restingSpeed && locomotion && locomotion->IsStopped();
}

void NavAgentActorMotor::SetEnabled(bool value) {
    if (locomotion)
        locomotion->SetEnabled(value);
    if (navAgent)
        navAgent->SetEnabled(value);
}

Vec3 NavAgentActorMotor::Position() const {
    // This is the agent's own place, which the transform may lag behind while a smoothed body
    // follows.
    if (navAgent)
        return navAgent->NextPosition();
    return actorRoot ? actorRoot->Position() : Vec3(0.0f);
}

float NavAgentActorMotor::DistanceToTarget() const {
    // With a path this is the distance left along it; without one, the straight line.
    return navAgent && navAgent->HasPath() ? navAgent->RemainingDistance()
                                           : glm::distance(Position(), MoveTarget());
}

float NavAgentActorMotor::MaxVelocity() const {
    // The newest override replaces the config's maximum, even with a higher value. With 5 in the
    // config and overrides of 2 and then 3, the limit is 3; popping the 3 brings back 2.
    return velocityOverrides.empty() ? config.maxSpeed : velocityOverrides.back().maxVelocity;
}

std::optional<Vec3> NavAgentActorMotor::TryGetTarget() const {
    return Enabled() && !navAgent->IsStopped() ? std::optional(navAgent->Destination()) : std::nullopt;
}

void NavAgentActorMotor::SetTarget(Vec3 position) {
    if (!Enabled())
        return;

    // An earlier TurnTowards would otherwise take hold again as soon as the agent came to rest.
    idleRotation.reset();
    navAgent->SetStopped(false);
    navAgent->SetDestination(position);
}

void NavAgentActorMotor::SetDirection(Vec3 direction) {
    // Update steers only while the agent has no path, so a new direction must drop the path first.
    // A zero direction leaves a path in place.
    if (navAgent && direction != Vec3(0.0f))
        navAgent->ResetPath();
    moveDirection = direction;
}

void NavAgentActorMotor::TurnTowards(Quat facing) {
    if (!Enabled())
        return;

    // Without syncing, this is only a wish: Update takes it up once the actor is neither steered
    // nor moving along a path.
    idleRotation = facing;
    if (SyncsWithTransform())
        actorRoot->SetRotation(facing);
}

void NavAgentActorMotor::Stop(bool immediate) {
    if (!Enabled())
        return;

    moveDirection = Vec3(0.0f);
    if (immediate) {
        // The agent runs ahead of the body, so it is pulled back to where the player sees the actor.
        Teleport(actorRoot->Position(), actorRoot->Rotation(), true);
        navAgent->SetVelocity(Vec3(0.0f));
    }

    // Read after any teleport above, so that the agent's destination becomes the place it was
    // pulled back to and not the one it had run ahead to.
    navAgent->SetDestination(navAgent->NextPosition());
    navAgent->SetStopped(true);
}

void NavAgentActorMotor::Teleport(Vec3 destination, Quat facing, bool syncLocomotion) {
    if (!Enabled())
        return;

    // Noted before the warp, so that the body can be put back where it was and left to catch up by
    // itself when it is not to be synced.
    const Vec3 bodyPosition = actorRoot->Position();
    // A refused warp changes neither the path nor the facing.
    if (!navAgent->Warp(destination))
        return;

    navAgent->ResetPath();
    rotation = facing;
    rotateTarget = facing;

    if (syncLocomotion)
        actorRoot->SetPositionAndRotation(navAgent->NextPosition(), facing);
    else
        actorRoot->SetPosition(bodyPosition);
}

void NavAgentActorMotor::Update(float delta) {
    if (!navAgent)
        return;

    // A path takes precedence over a direction, so steering waits until the path is gone.
    const bool isSteered = !navAgent->HasPath() && moveDirection != Vec3(0.0f);
    if (isSteered)
        Steer(delta);

    if (SyncsWithTransform())
        return;

    if (isSteered) {
        FaceSteering();
    } else if (!navAgent->IsStopped() && glm::length(navAgent->DesiredVelocity()) > faintSpeed) {
        FacePath();
    } else if (idleRotation) {
        rotation = *idleRotation;
        rotateTarget = *idleRotation;
    }
}

int NavAgentActorMotor::PushVelocityOverride(float maxVelocity) {
    // The counter runs on after a pop, so ids are not handed out again and overrides can be
    // removed in any order. Popping an id that is no longer there erases nothing.
    velocityOverrides.push_back({overrideIndexCounter++, maxVelocity});
    ApplySpeedLimit();
    return velocityOverrides.back().id;
}

void NavAgentActorMotor::PopVelocityOverride(int id) {
    std::erase_if(velocityOverrides, [id](const VelocityOverride& entry) { return entry.id == id; });
    ApplySpeedLimit();
}

void NavAgentActorMotor::ApplyConfigToNavAgent(NavMeshAgent& agent) const {
    agent.speed = config.maxSpeed;
    agent.angularSpeed = config.maxAngularSpeed;
    agent.acceleration = config.acceleration;
    agent.stoppingDistance = config.stoppingDistance;
    agent.radius = config.radius;
    agent.height = config.height;
    agent.avoidanceQuality = config.quality;
    agent.avoidancePriority = config.priority;
    agent.autoRepath = config.autoRepath;
    agent.areaMask = config.areaMask;
    agent.updatePosition = SyncsWithTransform();
    agent.updateRotation = SyncsWithTransform();
}

void NavAgentActorMotor::ApplySpeedLimit() {
    if (navAgent)
        navAgent->speed = MaxVelocity();
}

void NavAgentActorMotor::UsePinTurn(bool isPinTurn) {
    // Steer reads the acceleration back from the agent. Update picks the facing after it steers,
    // so a switch made there counts from the next update.
    navAgent->angularSpeed = isPinTurn ? config.pinTurnMaxAngularSpeed : config.maxAngularSpeed;
    navAgent->acceleration = isPinTurn ? config.pinTurnAcceleration : config.acceleration;
}

void NavAgentActorMotor::Steer(float delta) {
    // The direction is not normalised: from rest, with an acceleration of 10 and a delta of 0.02,
    // length 1 adds 0.2 and length 0.5 adds 0.1. The cap is the same for both.
    Vec3 velocity = ClampLength(Velocity() + moveDirection * navAgent->acceleration * delta, navAgent->speed);

    // The edge of the mesh slows the walker down without turning it.
    constexpr float meshReach = 0.1f;
    const Vec3 step = velocity * delta;
    // If a step of 0.1 is aimed past the edge and the nearest ground is 0.06 from the walker, the
    // velocity shrinks to 0.6 of itself. With no ground in reach it stays as it is, and the test
    // on the step's length avoids a division by zero.
    const auto ground = Navigation::SamplePosition(Position() + step, meshReach);
    if (ground && glm::length(step) > 0.0f)
        velocity *= glm::distance(Position(), *ground) / glm::length(step);

    navAgent->SetVelocity(velocity);
}

void NavAgentActorMotor::FaceSteering() {
    const Vec3 wanted = Normalized(Flattened(moveDirection));
    // The squared level speed serves as the blend weight below: at 0.5 a quarter of the facing
    // comes from the movement, at 1 all of it.
    const Vec3 moving = Flattened(Velocity());

    // Steering uses the pin turn values at any angle, unlike FacePath, which compares the angle
    // with a threshold.
    UsePinTurn(true);
    idleRotation.reset();
    rotateTarget = LookRotation(wanted);

    // At a walk it faces where it moves; slower, it leans to where it is steered.
    rotation = LookRotation(Lerp(wanted, Normalized(moving), LengthSquared(moving)));
}

void NavAgentActorMotor::FacePath() {
    // The desired velocity tells where to face, the actual one where the actor faces now. Each is
    // tested without its vertical part, since a steep or very slow movement gives no usable
    // heading; the previous value then stays.
    if (glm::length(Flattened(navAgent->DesiredVelocity())) > faintSpeed)
        rotateTarget = ActorMotorExt::LevelLookRotation(navAgent->DesiredVelocity());
    if (glm::length(Flattened(Velocity())) > faintSpeed)
        rotation = ActorMotorExt::LevelLookRotation(Velocity());

    // With a threshold of 60, an agent still moving 90 degrees off its path gets the pin turn
    // values until the gap has shrunk to 60.
    UsePinTurn(AngleBetween(rotation, rotateTarget) > config.pinTurnAngleThreshold);
}

} // namespace Marovane::Actors
