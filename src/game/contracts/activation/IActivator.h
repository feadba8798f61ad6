#pragma once

#include "game/core/IReferable.h"
#include "game/core/injection/Alias.h"

namespace Marovane {

class IActivateable : public virtual IReferable {
public:
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
};

class IActivationCondition : public virtual IReferable {
public:
    virtual bool IsEligibleForActivation() = 0;
    virtual bool IsEligibleForDeactivation() = 0;
};

/// Switches objects on and off as their conditions change. Neither is owned by the activator.
class IActivator {
public:
    virtual ~IActivator() = default;

    virtual void Register(IActivateable& object, IActivationCondition& condition) = 0;
    virtual void Deregister(IActivateable& object) = 0;
};

class NullActivator final : public IActivator {
public:
    void Register(IActivateable&, IActivationCondition&) override {}
    void Deregister(IActivateable&) override {}
};

/// Not declared at start-up: the activation service is reached through its own facade.
using ActivatorAlias = ForwardingAlias<IActivator, NullActivator>;

} // namespace Marovane
