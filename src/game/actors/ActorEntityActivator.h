#pragma once

#include "game/activation/ActivationConditions.h"

namespace Marovane::Actors {

class ActorEntity;

/// On, for good, once a career has been loaded or begun and the scene is ready.
class ActorEntityActivationCondition final : public IActivationCondition {
public:
    bool IsEligibleForActivation() override;
    bool IsEligibleForDeactivation() override { return false; }
};

/// An actor's registration with the activation service. The components below the actor that are
/// activateable follow it, and a condition on its own object has a say.
class ActorEntityActivator final : public IActivateable {
public:
    explicit ActorEntityActivator(ActorEntity& entity);

    void HideUntilActivated();
    void Activate() override;
    void Deactivate() override;
    void Destroy();

private:
    void Hide();

    ActorEntity& entity;
    std::vector<Handle<IActivateable>> subActivatables;
    ActorEntityActivationCondition whenGameIsReady;
    Activation::CompositeActivationCondition condition;
    bool isActive = true;
    bool wasEverActivated = false;
};

} // namespace Marovane::Actors
