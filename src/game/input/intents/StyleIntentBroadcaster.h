#pragma once

#include "engine/physics/Collider.h"
#include "game/contracts/input/IActuationSelector.h"
#include "game/contracts/input/IPlayerInput.h"
#include "game/contracts/view/IViewport.h"
#include "game/core/injection/Inject.h"
#include "game/input/intents/IntentBroadcaster.h"

namespace Marovane::InputManagement {

/// The most colliders that one search for interactables looks at.
inline constexpr std::size_t maxQueryColliders = 128;

/// The interactable on the collider's object or its nearest ancestor, usable or not. Null without one.
IInteractable* FindInteractable(const Collider& collider);

/// What the broadcasters of the three styles share. `input` must outlive it.
class StyleIntentBroadcaster : public IntentBroadcaster, public IWeightedIntent {
public:
    void Enable() override;
    void Disable() override;

    IIntentBroadcaster& Broadcaster() final { return *this; }

    /// 1 while the player uses this style's devices, else 0.
    float CalculateWeight() final;

protected:
    StyleIntentBroadcaster(IPlayerInput& input, int priority, ActuationScheme scheme)
        : input(input), priority(priority), scheme(scheme) {}

    /// Asks to interact with the eligible target. Always handles the press.
    virtual bool OnInteract(bool isContextMode);

    /// Raises the change when it is one.
    void SetTarget(IInteractable& target);

    /// Raises the loss, even when there was no target.
    void LoseTarget();

    IPlayerInput& input;
    InjectReference<IViewport> viewport;
    std::optional<Handle<IInteractable>> currentInteractable; ///< Still set once its target is destroyed.

private:
    bool OnScan(bool isContextMode);

    int priority;
    ActuationScheme scheme;
    InjectReference<IActuationSelector> actuationSelector;
};

} // namespace Marovane::InputManagement
