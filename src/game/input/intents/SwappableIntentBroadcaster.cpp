/*
 * Passes updates, enabling and disabling to an inner broadcaster, and that one's events on as its
 * own. SwapTo moves listeners and event forwarding from the old one to the new, and the
 * selector-driven class polls before each update to decide on a swap.
 */
#include "game/input/intents/SwappableIntentBroadcaster.h"

namespace Marovane::InputManagement {

IntentMode SwappableIntentBroadcaster::ActiveMode() const {
    return broadcaster ? broadcaster->ActiveMode() : IntentMode::None;
}

void SwappableIntentBroadcaster::Update() {
    if (broadcaster)
        broadcaster->Update();
}

void SwappableIntentBroadcaster::Enable() {
    enabled = true;
    if (broadcaster)
        broadcaster->Enable();
}

void SwappableIntentBroadcaster::Disable() {
    // Recorded even while empty, because SwapTo reads it to decide whether to enable a newcomer.
    enabled = false;
    if (broadcaster)
        broadcaster->Disable();
}

void SwappableIntentBroadcaster::SwapTo(IIntentBroadcaster& newBroadcaster) {
    if (broadcaster.Get() == &newBroadcaster)
        return;

    if (broadcaster) {
        if (enabled)
            broadcaster->Disable();
        broadcaster->onEligibleInteractTargetChanged.Unforward(onEligibleInteractTargetChanged);
        broadcaster->onEligibleInteractTargetLost.Unforward(onEligibleInteractTargetLost);
        broadcaster->onProximityTargetGained.Unforward(onProximityTargetGained);
        broadcaster->onProximityTargetLost.Unforward(onProximityTargetLost);
    }

    broadcaster = &newBroadcaster;
    // Takes the listeners off the old broadcaster, and so has to come after its Disable.
    LendListenersTo(newBroadcaster);
    broadcaster->onEligibleInteractTargetChanged.Forward(onEligibleInteractTargetChanged);
    broadcaster->onEligibleInteractTargetLost.Forward(onEligibleInteractTargetLost);
    broadcaster->onProximityTargetGained.Forward(onProximityTargetGained);
    broadcaster->onProximityTargetLost.Forward(onProximityTargetLost);

    // Last, so that events raised while enabling are already forwarded.
    if (enabled)
        broadcaster->Enable();
}

void ControlSchemeMappedIntentBroadcaster::Update() {
    // Swapping first lets the picked broadcaster get its update in this same call.
    if (IIntentBroadcaster* picked = intentModeSelector->Poll())
        SwapTo(*picked);
    SwappableIntentBroadcaster::Update();
}

} // namespace Marovane::InputManagement
