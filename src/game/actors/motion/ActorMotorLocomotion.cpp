/*
 * Moves an actor's object after its motor in two rhythms. Each fixed step hands the motor's pose
 * to the interpolator; each update writes the interpolated pose to the transform and then lets the
 * animator updater read the same interpolator. LocomotionConstructor has to run before IsStopped
 * or the turn queries, which use the interpolator without a check.
 */
#include "game/actors/motion/ActorMotorLocomotion.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/data/TypeBuilder.h"
#include "game/actors/motion/ActorMotorExt.h"

namespace Marovane::Actors {

void ActorLocomotionMotorConfig::Describe(TypeBuilder<ActorLocomotionMotorConfig>& type) {
    using Config = ActorLocomotionMotorConfig;
    type.Field("maxSpeed", &Config::maxSpeed);
    type.Field("smoothTime", &Config::smoothTime);
    type.Field("angularSmoothTime", &Config::angularSmoothTime);
    type.Field("turnAngleLimit", &Config::turnAngleLimit);
    type.Field("snapDistance", &Config::snapDistance);
    type.Field("closeSnapDistance", &Config::closeSnapDistance);
    type.Field("closeSnapAngle", &Config::closeSnapAngle);
    type.Field("animatorUpdaterConfig", &Config::animatorUpdaterConfig);
}

ILocomotionMotor& ActorLocomotionMotorConfig::CreateActorMotorLocomotion(GameObject& actorRoot,
                                                                         IActorMotor& motor) const {
    return actorRoot.AddComponent<ActorMotorLocomotion>(
        [&](ActorMotorLocomotion& locomotion) { locomotion.LocomotionConstructor(*this, motor); });
}

void ActorMotorLocomotion::LocomotionConstructor(const ActorLocomotionMotorConfig& config,
                                                 IActorMotor& followed) {
    motor = &followed;
    // Starts from the transform and not from the motor, which may still be under construction and
    // is only remembered here.
    interpolator.emplace(GetTransform().Position(), GetTransform().Rotation(), config);

    auto* animator = Owner().GetComponentInChildren<Animator>();
    // Without a config, or an Animator on the object or below it, the null updater stays in place,
    // so that its callers need no check.
    if (config.animatorUpdaterConfig && animator)
        animatorUpdater = config.animatorUpdaterConfig->Create(*animator, *interpolator, followed);
}

bool ActorMotorLocomotion::IsStopped() const {
    // Both bounds apply to the smoothed body, in units and degrees a second, so this can stay
    // false for a while after the motor has halted.
    constexpr float restingSpeed = 0.3f;
    constexpr float restingTurnSpeed = 30.0f;
    return glm::length(interpolator->Velocity()) < restingSpeed &&
           std::abs(TurnVelocity()) < restingTurnSpeed;
}

void ActorMotorLocomotion::OnEnable() {
    // Starts again from where the object stands now, or the body would go on from the pose it had
    // when it was disabled.
    if (interpolator)
        interpolator->Teleport(GetTransform().Position(), GetTransform().Rotation());
}

void ActorMotorLocomotion::OnDisable() {
    if (interpolator)
        interpolator->Stop();

    // Comes after the interpolator's Stop, so that this last Update sees zero velocities. The
    // updater's own Stop zeroes only the speed; Update lets the turn rate take one more step
    // towards rest.
    animatorUpdater->Stop();
    animatorUpdater->Update();
}

void ActorMotorLocomotion::OnFixedUpdate() {
    if (motor)
        interpolator->FixedInterpolate(motor->Position(), motor->Rotation());
}

void ActorMotorLocomotion::OnUpdate() {
    if (!motor)
        return;

    const Quat upright = ActorMotorExt::LevelLookRotation(interpolator->Rotation() * Axis::forward);
    GetTransform().SetPositionAndRotation(interpolator->Position(), upright);
    animatorUpdater->Update();
}

} // namespace Marovane::Actors
