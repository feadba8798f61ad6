#include "game/input/intents/TouchClickIntentBroadcaster.h"

#include "engine/input/devices/Touchscreen.h"
#include "engine/physics/Physics.h"

#include <algorithm>

namespace Marovane::InputManagement {
namespace {

bool Contains(const std::vector<Handle<IInteractable>>& interactables, const IInteractable* wanted) {
    return std::find(interactables.begin(), interactables.end(), wanted) != interactables.end();
}

} // namespace

TouchClickIntentBroadcaster::TouchClickIntentBroadcaster(IPlayerInput& playerInput, int priority,
                                                         IActorMotor& motor)
    : PointerIntentBroadcaster(playerInput, priority, ActuationScheme::Touch), actorMotor(&motor) {
    inProximity.reserve(maxQueryColliders);
    found.reserve(maxQueryColliders);
}

void TouchClickIntentBroadcaster::Update() {
    const int disableCountAtStart = disableCount;

    UpdateSteering();
    FindInProximity();
    ReportProximityChanges(disableCountAtStart);
}

void TouchClickIntentBroadcaster::Disable() {
    ++disableCount;
    inProximity.clear();
    isPressInTown = false;
    heldOn.reset();
    PointerIntentBroadcaster::Disable();
}

bool TouchClickIntentBroadcaster::OnInteract(bool isContextMode) {
    const std::optional<Pointed> pointed = Point();
    if (pointed && pointed->IsUsable())
        SetTarget(*pointed->interactable);
    else
        LoseTarget();

    return PointerIntentBroadcaster::OnInteract(isContextMode);
}

// Only a press that went down in the town steers: one that went down on a screen, as the touch that reads a card's
// last line and closes it, is not the town's once the screen has gone. A finger held still on someone is still a
// tap on them, even when they, or the camera, move on from under it before it lifts: steering to whatever lies
// there now would send the painter off past the one they meant. Only a finger that moves away from them turns the
// press into steering.
void TouchClickIntentBroadcaster::UpdateSteering() {
    NotePress();

    if (!input.IsInteract()) {
        StopIfLongPressEnded();
        isPressInTown = false;
        heldOn.reset();
        return;
    }

    const std::optional<Pointed> pointed = Point();
    const std::optional<Vec2> cursor = input.GetCursorPosition();
    if (input.IsInteractDown()) {
        isPressInTown = true;
        heldOn = pointed && pointed->IsUsable() ? cursor : std::nullopt;
    } else if (heldOn && (!cursor || glm::distance(*cursor, *heldOn) >= Touchscreen::tapRadius))
        heldOn.reset();

    if (isPressInTown && !heldOn && pointed && !pointed->IsUsable())
        WalkTo(pointed->point);
}

void TouchClickIntentBroadcaster::FindInProximity() {
    found.clear();
    if (!actorMotor)
        return;

    const int count = Physics::OverlapSphere(actorMotor->Position(), proximityRadius, hitColliders);
    for (const Collider* collider : std::span(hitColliders).first(count)) {
        IInteractable* interactable = FindInteractable(*collider);
        if (interactable && interactable->IsInteractable() && !Contains(found, interactable))
            found.emplace_back(interactable);
    }
}

void TouchClickIntentBroadcaster::ReportProximityChanges(int disableCountAtStart) {
    const auto isInterrupted = [&] { return disableCount != disableCountAtStart; };

    for (const Handle<IInteractable>& interactable : found) {
        if (interactable && !isInterrupted() && !Contains(inProximity, interactable.Get())) {
            inProximity.push_back(interactable);
            onProximityTargetGained.RaiseGuarded(*interactable);
        }
    }

    for (std::size_t index = 0; index < inProximity.size() && !isInterrupted();) {
        const Handle<IInteractable> interactable = inProximity[index];
        if (interactable && Contains(found, interactable.Get())) {
            ++index;
            continue;
        }

        inProximity.erase(inProximity.begin() + static_cast<std::ptrdiff_t>(index));
        onProximityTargetLost.RaiseGuarded(interactable);
    }
}

} // namespace Marovane::InputManagement
