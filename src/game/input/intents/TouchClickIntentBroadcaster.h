#pragma once

#include "game/contracts/actors/IActorMotor.h"
#include "game/input/intents/PointerIntentBroadcaster.h"

#include <array>
#include <optional>
#include <vector>

namespace Marovane::InputManagement {

/// The phone's style: touch a thing to use it, touch anything else to walk there, hold to steer. It also
/// reports the interactables that come into and go out of the character's range.
class TouchClickIntentBroadcaster final : public PointerIntentBroadcaster {
public:
    static constexpr float proximityRadius = 6.0f;

    TouchClickIntentBroadcaster(IPlayerInput& playerInput, int priority, IActorMotor& motor);

    IntentMode ActiveMode() const override { return IntentMode::Touch; }

    void Update() override;

    /// Forgets what was in range without reporting it lost; all of it is gained anew after Enable.
    void Disable() override;

private:
    using Interactables = std::vector<Handle<IInteractable>>;

    bool OnInteract(bool isContextMode) override;

    void UpdateSteering();
    void FindInProximity();
    void ReportProximityChanges(int disableCountAtStart);

    Handle<IActorMotor> actorMotor;
    Interactables inProximity; ///< As reported to the listeners so far.
    Interactables found;       ///< By this update's query.
    std::array<Collider*, maxQueryColliders> hitColliders{};
    bool isPressInTown = false; ///< The press now held went down here, not on a screen.
    std::optional<Vec2> heldOn; ///< Where the finger went down on something usable, while it stays there.
    int disableCount = 0; ///< Shows when a listener has disabled the broadcaster in the middle of an update.
};

} // namespace Marovane::InputManagement
