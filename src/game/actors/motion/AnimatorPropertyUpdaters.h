#pragma once

#include "engine/base/Curve.h"
#include "engine/scene/assets/Asset.h"

namespace Engine {
class Animator;
}

namespace Marovane {
class IActorMotor;
}

namespace Marovane::Actors {

class FixedUpdateInterpolator;

/// Writes a body's movement into its animator's parameters, no faster than they may change.
class IAnimatorPropertyUpdater {
public:
    virtual ~IAnimatorPropertyUpdater() = default;

    virtual void Update() = 0;

    /// Zeroes the speed at once.
    virtual void Stop() = 0;
};

class NullAnimatorPropertyUpdater final : public IAnimatorPropertyUpdater {
public:
    void Update() override {}
    void Stop() override {}
};

class AnimatorPropertyUpdaterConfig : public Asset {
public:
    std::string speedProperty = "speed";
    float speedSmoothFactor = 5.0f; ///< The most that the parameter changes in a second.

    static void Describe(TypeBuilder<AnimatorPropertyUpdaterConfig>& type);

    /// The interpolator must outlive the updater.
    virtual std::unique_ptr<IAnimatorPropertyUpdater>
    Create(Animator& animator, const FixedUpdateInterpolator& interpolator, IActorMotor& motor) const = 0;
};

/// Writes the speed as a share of the limit now in force, so that a slowed walk still reaches 1.
class BasicAnimatorPropertyUpdaterConfig final : public AnimatorPropertyUpdaterConfig {
public:
    std::unique_ptr<IAnimatorPropertyUpdater> Create(Animator& animator,
                                                     const FixedUpdateInterpolator& interpolator,
                                                     IActorMotor& motor) const override;
};

/// Writes the speed in units a second, the turn rate from -1 (right) to 1, and a curve after each sharp turn.
class BlendTreeAnimatorPropertyUpdaterConfig final : public AnimatorPropertyUpdaterConfig {
public:
    std::string turnRateProperty = "turnRate";
    std::string pinTurnAccProperty = "pinTurnAcc";
    Curve pinTurnAcc; ///< Over the seconds since the last frame of a sharp turn.
    float turnrateSmoothFactor = 5.0f;

    static void Describe(TypeBuilder<BlendTreeAnimatorPropertyUpdaterConfig>& type);

    std::unique_ptr<IAnimatorPropertyUpdater> Create(Animator& animator,
                                                     const FixedUpdateInterpolator& interpolator,
                                                     IActorMotor& motor) const override;
};

} // namespace Marovane::Actors
