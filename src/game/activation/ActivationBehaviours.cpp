/*
 * Keeps a ranked list of objects with their conditions and switches the objects on and off in
 * passes. A pass drops the entries whose object or condition is gone, collects those that are due,
 * and only then toggles them in list order. Register and Deregister edit the list, possibly from
 * inside a toggle, so a pass works through shared entries of its own. SafeActivate and
 * SafeDeactivate make the actual calls and turn a failure into a telemetry event.
 */
#include "game/activation/ActivationBehaviours.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/base/TypeId.h"
#include "framework/platform/telemetry/Telemetry.h"

#include <algorithm>

namespace Marovane::Activation {

namespace {

void CallSafely(IActivateable& activateable, void (IActivateable::*toggle)(), const char* failureEvent) {
    // Taken first, since the call may be the object's end.
    const TypeId type = TypeId::OfObject(activateable);

    if (!Log::Guard([&] { (activateable.*toggle)(); }))
        Telemetry::RaiseEvent({failureEvent, {{"activatable", type.Name()}}});
}

} // namespace

OperationResult<> SmartActivationBehaviour::Register(IActivateable& object, IActivationCondition& condition,
                                                     ActivationOrderId order) {
    // Registering again starts afresh: the old entry goes without a Deactivate call, and the new
    // one counts as off.
    Remove(object);

    // An unlisted order finds the end, so with three groups listed the ranks are 0 to 2 and an
    // unlisted one gets 3.
    const std::ptrdiff_t rank = std::ranges::find(activationOrders, order) - activationOrders.begin();
    // Goes behind its equals: with ranks 0, 1, 1, 2 in the list, a new 1 is inserted at index 3.
    const auto place =
        std::ranges::upper_bound(registeredObjects, rank, {}, &ConditionallyActivateable::rank);
    registeredObjects.insert(place, std::make_shared<ConditionallyActivateable>(&object, &condition, rank));
    return OperationResult<>::Succeed();
}

OperationResult<> SmartActivationBehaviour::Deregister(IActivateable& object) {
    if (!Remove(object))
        return OperationResult<>::Fail();

    // The entry is already gone here, so a Deregister call from within Deactivate fails instead of
    // recursing.
    SafeDeactivate(object);
    return OperationResult<>::Succeed();
}

void SmartActivationBehaviour::Update() {
    // Has to come before the conditions are asked, as IsDue follows the condition handle without a
    // check.
    std::erase_if(registeredObjects,
                  [](const Registration& entry) { return !entry->activateable || !entry->condition; });

    std::vector<Registration> nested;
    // A toggle may call Update again. Adding to the list that the outer pass is iterating would
    // invalidate its iterators.
    const bool isOuter = !isPassing;
    std::vector<Registration>& toToggle = isOuter ? dueInOuterPass : nested;

    // The list lets go of its registrations however the pass ends, even when a condition throws.
    struct PassScope {
        SmartActivationBehaviour& behaviour;
        std::vector<Registration>& list;
        bool isOuter;

        ~PassScope() {
            list.clear();
            // A nested pass leaves the flag up, since the outer one is still toggling.
            if (isOuter)
                behaviour.isPassing = false;
        }
    } scope{*this, toToggle, isOuter};
    isPassing = true;

    // By index, with the size read anew each time, since a condition may change the list while it
    // is asked. The copied pointer keeps the entry alive meanwhile.
    for (std::size_t i = 0; i < registeredObjects.size(); ++i) {
        const Registration registration = registeredObjects[i];
        if (IsDue(*registration))
            toToggle.push_back(registration);
    }

    for (const Registration& registration : toToggle)
        Toggle(*registration);
}

bool SmartActivationBehaviour::Remove(const IActivateable& object) {
    return std::erase_if(registeredObjects,
                         [&](const Registration& entry) { return entry->activateable == &object; }) > 0;
}

bool SmartActivationBehaviour::IsDue(const ConditionallyActivateable& registration) const {
    if (!registration.isActivated)
        return registration.condition->IsEligibleForActivation();

    // With a delay of 1, an object switched on at 10.0 stays on at 11.0 without its condition
    // being asked. At 11.5 the condition decides.
    return Time::UnscaledNow() - registration.lastActivated > deactivationDelay &&
           registration.condition->IsEligibleForDeactivation();
}

void SmartActivationBehaviour::Toggle(ConditionallyActivateable& registration) {
    // An earlier toggle of the same pass may have destroyed the object.
    if (!registration.activateable)
        return;

    // Set before the call, so that a pass started from within Activate already finds the object
    // on. It also stands when the call throws, so a failed activation is not repeated at the next
    // pass.
    registration.isActivated = !registration.isActivated;
    if (registration.isActivated) {
        registration.lastActivated = Time::UnscaledNow();
        SafeActivate(*registration.activateable);
    } else {
        SafeDeactivate(*registration.activateable);
    }
}

void SafeActivate(IActivateable& activateable) {
    CallSafely(activateable, &IActivateable::Activate, "ActivatorOnFailure");
}

void SafeDeactivate(IActivateable& activateable) {
    CallSafely(activateable, &IActivateable::Deactivate, "ActivatorOffFailure");
}

} // namespace Marovane::Activation
