/*
 * Turns the movement of an interpolated body into float parameters of an animator. Two updaters
 * share a base that remembers a speed, steps it towards a target and writes it. One targets the
 * body's speed as a share of a limit; the other targets the plain speed, and adds the turn rate
 * and a curve that plays out after a sharp turn. The configs at the end create them and supply the
 * parameter names and rates.
 */
#include "game/actors/motion/AnimatorPropertyUpdaters.h"

#include "engine/animation/Animator.h"
#include "engine/base/Time.h"
#include "engine/scene/data/TypeBuilder.h"
#include "game/actors/motion/FixedUpdateInterpolator.h"
#include "game/contracts/actors/IActorMotor.h"

namespace Marovane::Actors {

namespace {

/// What both kinds do with the speed parameter.
class SpeedUpdater : public IAnimatorPropertyUpdater {
public:
    void Stop() final {
        speed = 0.0f;
        Write(speedId, speed);
    }

protected:
    SpeedUpdater(const AnimatorPropertyUpdaterConfig& config, Animator& animator,
                 const FixedUpdateInterpolator& interpolator, float startSpeed)
        : interpolator(interpolator),
          animator(&animator),
          speedId(config.speedProperty),
          speedSmoothFactor(config.speedSmoothFactor),
          speed(startSpeed) {}

    void ApproachSpeed(float target) {
        // The factor is a rate and not a fraction: at 5, a frame of 0.02 seconds moves the value
        // by at most 0.1, so going from 0 to 1 takes 0.2 seconds at any frame rate.
        speed = MoveTowards(speed, target, speedSmoothFactor * Time::Delta());
        Write(speedId, speed);
    }

    void Write(AnimatorId id, float value) const {
        if (animator)
            animator->SetFloat(id, value);
    }

    const FixedUpdateInterpolator& interpolator;

private:
    Handle<Animator> animator;
    AnimatorId speedId;
    float speedSmoothFactor;
    float speed;
};

class BasicAnimatorPropertyUpdater final : public SpeedUpdater {
public:
    BasicAnimatorPropertyUpdater(const BasicAnimatorPropertyUpdaterConfig& config, Animator& animator,
                                 const FixedUpdateInterpolator& interpolator, IActorMotor& motor)
        : SpeedUpdater(config, animator, interpolator, 0.0f), motor(&motor) {}

    void Update() override {
        // The lower limit counts: with a maximum of 5 and a motor slowed to 2, a body moving at 2
        // aims for 1 and not for 0.4. Without a motor, or at a limit of 0, nothing is written,
        // which avoids a division by zero and leaves the parameter as it was.
        const float limit = motor ? std::min(interpolator.MaxSpeed(), motor->MaxVelocity()) : 0.0f;
        if (limit > 0.0f)
            ApproachSpeed(glm::length(interpolator.Velocity()) / limit);
    }

private:
    Handle<IActorMotor> motor;
};

class BlendTreeAnimatorPropertyUpdater final : public SpeedUpdater {
public:
    // Begins at the body's present speed, so that an updater made for a moving body does not first
    // climb from zero.
    BlendTreeAnimatorPropertyUpdater(const BlendTreeAnimatorPropertyUpdaterConfig& config, Animator& animator,
                                     const FixedUpdateInterpolator& interpolator)
        : SpeedUpdater(config, animator, interpolator, glm::length(interpolator.Velocity())),
          turnRateId(config.turnRateProperty),
          pinTurnAccId(config.pinTurnAccProperty),
          pinTurnAcc(config.pinTurnAcc),
          turnrateSmoothFactor(config.turnrateSmoothFactor) {}

    void Update() override {
        ApproachSpeed(glm::length(interpolator.Velocity()));

        constexpr float fullTurnRate = 90.0f;
        turnrate = MoveTowards(turnrate, interpolator.TurnVelocity(), turnrateSmoothFactor * Time::Delta());
        // The interpolator counts right as positive, and the negative divisor flips that: a
        // smoothed rate of 45 to the right gives -0.5, and from 90 on it holds at -1.
        Write(turnRateId, Clamp(turnrate / -fullTurnRate, -1.0f, 1.0f));

        // Renewed on each frame of a sharp turn, so the curve is read at 0 while the turn lasts
        // and runs on only once it ends.
        if (interpolator.TurnDirection() != FixedUpdateInterpolator::Direction::None)
            pinTurnStartTime = Time::Now();
        Write(pinTurnAccId, pinTurnAcc.Evaluate(Time::Now() - pinTurnStartTime));
    }

private:
    AnimatorId turnRateId;
    AnimatorId pinTurnAccId;
    Curve pinTurnAcc;
    float turnrateSmoothFactor;
    float turnrate = 0.0f;
    float pinTurnStartTime = 0.0f;
};

} // namespace

void AnimatorPropertyUpdaterConfig::Describe(TypeBuilder<AnimatorPropertyUpdaterConfig>& type) {
    type.Field("speedProperty", &AnimatorPropertyUpdaterConfig::speedProperty);
    type.Field("speedSmoothFactor", &AnimatorPropertyUpdaterConfig::speedSmoothFactor);
}

std::unique_ptr<IAnimatorPropertyUpdater>
BasicAnimatorPropertyUpdaterConfig::Create(Animator& animator, const FixedUpdateInterpolator& interpolator,
                                           IActorMotor& motor) const {
    return std::make_unique<BasicAnimatorPropertyUpdater>(*this, animator, interpolator, motor);
}

void BlendTreeAnimatorPropertyUpdaterConfig::Describe(
    TypeBuilder<BlendTreeAnimatorPropertyUpdaterConfig>& type) {
    using Config = BlendTreeAnimatorPropertyUpdaterConfig;
    type.Base<AnimatorPropertyUpdaterConfig>();
    type.Field("turnRateProperty", &Config::turnRateProperty);
    type.Field("pinTurnAccProperty", &Config::pinTurnAccProperty);
    type.Field("pinTurnAcc", &Config::pinTurnAcc);
    type.Field("turnrateSmoothFactor", &Config::turnrateSmoothFactor);
}

// The motor is ignored, because this kind writes the plain speed and needs no limit to divide by.
std::unique_ptr<IAnimatorPropertyUpdater> BlendTreeAnimatorPropertyUpdaterConfig::Create(
    Animator& animator, const FixedUpdateInterpolator& interpolator, IActorMotor&) const {
    return std::make_unique<BlendTreeAnimatorPropertyUpdater>(*this, animator, interpolator);
}

} // namespace Marovane::Actors
