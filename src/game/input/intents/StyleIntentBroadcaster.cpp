/*
 * Presses and scans come in through the listeners that Enable registers, and go out to the
 * interact and scan lists. Subclasses choose the target with SetTarget and LoseTarget, which keep
 * currentInteractable and raise the matching events.
 */
#include "game/input/intents/StyleIntentBroadcaster.h"

#include "engine/scene/GameObject.h"

namespace Marovane::InputManagement {

IInteractable* FindInteractable(const Collider& collider) {
    return collider.Owner().GetComponentInParent<IInteractable>();
}

void StyleIntentBroadcaster::Enable() {
    input.AddInteractListener({this, &StyleIntentBroadcaster::OnInteract}, priority);
    input.AddOnScanListener({this, &StyleIntentBroadcaster::OnScan}, priority);
}

void StyleIntentBroadcaster::Disable() {
    // Must name the same object and method as in Enable for the entry to be found.
    input.RemoveInteractListener({this, &StyleIntentBroadcaster::OnInteract});
    input.RemoveOnScanListener({this, &StyleIntentBroadcaster::OnScan});
}

float StyleIntentBroadcaster::CalculateWeight() {
    return actuationSelector->Current() == scheme ? 1.0f : 0.0f;
}

bool StyleIntentBroadcaster::OnInteract(bool /*isContextMode*/) {
    // The optional tells whether a target was set, the handle whether it still exists.
    if (currentInteractable && *currentInteractable)
        onWantInteractListeners.CallUntil(false, **currentInteractable);
    return true;
}

bool StyleIntentBroadcaster::OnScan(bool /*isContextMode*/) {
    onWantScanListeners.CallUntil(false);
    return true;
}

void StyleIntentBroadcaster::SetTarget(IInteractable& target) {
    if (currentInteractable && currentInteractable->Get() == &target)
        return;

    // Stored before the event, so that a listener that triggers an interaction already reaches the
    // new target.
    currentInteractable.emplace(&target);
    onEligibleInteractTargetChanged.RaiseGuarded(target);
}

void StyleIntentBroadcaster::LoseTarget() {
    currentInteractable.reset();
    onEligibleInteractTargetLost.RaiseGuarded();
}

} // namespace Marovane::InputManagement
