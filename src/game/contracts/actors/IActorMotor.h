#pragma once

#include "engine/base/Math.h"
#include "game/core/IReferable.h"

#include <optional>

namespace Marovane {

/// Owns where an actor's body is, where it is going and which way it faces. Brains and resolvers never
/// move a body themselves. A motor ignores the requests that it cannot serve.
class IActorMotor : public virtual IReferable {
public:
    /// Releases whatever the motor added to the actor. It may come more than once.
    virtual void Destroy() = 0;

    /// At rest, turning included.
    virtual bool IsCompletelyStopped() const = 0;

    virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool value) = 0;

    virtual Vec3 Position() const = 0;
    virtual Vec3 MoveTarget() const = 0;
    virtual Quat Rotation() const = 0;
    virtual Quat RotateTarget() const = 0;
    virtual float DistanceToTarget() const = 0;

    /// The speed limit now in force.
    virtual float MaxVelocity() const = 0;
    virtual Vec3 Velocity() const = 0;

    /// The point that it is moving to, if any.
    virtual std::optional<Vec3> TryGetTarget() const = 0;
    virtual void SetTarget(Vec3 position) = 0;

    /// Steers along a direction instead of to a point; zero ends the steering.
    virtual void SetDirection(Vec3 direction) = 0;
    virtual void TurnTowards(Quat rotation) = 0;
    virtual void Stop(bool immediate) = 0;

    /// With `syncLocomotion` the visible body jumps too, instead of catching up smoothly.
    virtual void Teleport(Vec3 destination, Quat rotation, bool syncLocomotion) = 0;

    virtual void Update(float delta) = 0;

    /// Imposes a speed limit until the answered id is popped. The newest override holds.
    virtual int PushVelocityOverride(float maxVelocity) = 0;
    virtual void PopVelocityOverride(int id) = 0;
};

} // namespace Marovane
