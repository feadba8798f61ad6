/*
 * Declares the component that moves an actor's object after a motor, and the config asset that
 * attaches it. The config is itself a set of smoothing values, so the interpolator is built
 * straight from it. It keeps a copy, and later edits to the asset do not reach a body already
 * made.
 */
#pragma once

#include "engine/scene/Component.h"
#include "game/actors/motion/AnimatorPropertyUpdaters.h"
#include "game/actors/motion/FixedUpdateInterpolator.h"
#include "game/actors/motion/ILocomotionMotor.h"

#include <optional>

namespace Marovane::Actors {

class ActorLocomotionMotorConfig final : public LocomotionMotorConfig, public LocomotionSmoothing {
public:
    Ref<AnimatorPropertyUpdaterConfig> animatorUpdaterConfig;

    static void Describe(TypeBuilder<ActorLocomotionMotorConfig>& type);

    ILocomotionMotor& CreateActorMotorLocomotion(GameObject& actorRoot, IActorMotor& motor) const override;
};

/// Carries the actor's object smoothly after its motor, always upright, and tells the animator how it moves.
class ActorMotorLocomotion final : public Component, public ILocomotionMotor {
public:
    void LocomotionConstructor(const ActorLocomotionMotorConfig& config, IActorMotor& followed);

    bool Enabled() const override { return IsEnabled(); }
    void SetEnabled(bool value) override { Component::SetEnabled(value); }
    bool IsStopped() const override;
    void Destroy() override { Component::Destroy(); }

    float TurnVelocity() const { return interpolator->TurnVelocity(); }
    FixedUpdateInterpolator::Direction TurnDirection() const { return interpolator->TurnDirection(); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFixedUpdate() override;
    void OnUpdate() override;

    Handle<IActorMotor> motor;
    // Empty until LocomotionConstructor runs. Declared ahead of animatorUpdater, which may hold a
    // reference to it, so that the updater is destroyed first.
    std::optional<FixedUpdateInterpolator> interpolator;
    std::unique_ptr<IAnimatorPropertyUpdater> animatorUpdater =
        std::make_unique<NullAnimatorPropertyUpdater>();
};

} // namespace Marovane::Actors
