#pragma once

#include "engine/scene/assets/Asset.h"
#include "game/contracts/actors/IActorMotor.h"

namespace Engine {
class GameObject;
}

namespace Marovane::Actors {

/// Carries the visible body after a motor.
class ILocomotionMotor : public virtual IReferable {
public:
    virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool value) = 0;
    virtual bool IsStopped() const = 0;
    virtual void Destroy() = 0;
};

class LocomotionMotorConfig : public Asset {
public:
    /// The answer belongs to the root object. The motor is still being made, and may only be remembered.
    virtual ILocomotionMotor& CreateActorMotorLocomotion(GameObject& actorRoot, IActorMotor& motor) const = 0;
};

} // namespace Marovane::Actors
