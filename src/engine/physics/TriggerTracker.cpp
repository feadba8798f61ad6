/*
 * Turns the overlaps seen in each step into enter, stay and exit messages. Observe gathers pairs
 * of trigger and visitor, and Notify compares them with the pairs of the step before. Exits go out
 * first; a new pair then gets enter and stay in the same step.
 */
#include "engine/physics/TriggerTracker.h"

#include "engine/base/Log.h"
#include "engine/physics/Collider.h"

#include <algorithm>

namespace Engine {

bool TriggerTracker::IsListenedTo(const Collider& trigger) {
    return trigger.Owner().GetComponent<ITriggerListener>() != nullptr;
}

void TriggerTracker::Observe(Collider& trigger, std::span<Collider* const> inside) {
    for (Collider* visitor : inside) {
        if (&visitor->Owner() != &trigger.Owner())
            current.push_back({&trigger, visitor});
    }
}

void TriggerTracker::Notify() {
    // A trigger that stays over something is told at every step, so the list of its listeners is kept.
    const auto tell = [this](const Visit& visit, void (ITriggerListener::*message)(Collider&)) {
        // Checked for each message, because an earlier listener may have switched the trigger off.
        // Such a trigger is told nothing more, not even an exit.
        if (!visit.trigger || !visit.trigger->IsActiveAndEnabled())
            return;

        listeners.clear();
        visit.trigger->Owner().AppendComponents(listeners);
        for (ITriggerListener* listener : listeners) {
            // An earlier listener may have destroyed the visitor, so the handle is tested before
            // each call.
            if (visit.visitor)
                Log::Guard([&] { (listener->*message)(*visit.visitor); });
        }
    };

    for (const Visit& visit : previous) {
        if (std::ranges::find(current, visit) == current.end())
            tell(visit, &ITriggerListener::OnTriggerExit);
    }

    for (const Visit& visit : current) {
        if (std::ranges::find(previous, visit) == previous.end())
            tell(visit, &ITriggerListener::OnTriggerEnter);
        tell(visit, &ITriggerListener::OnTriggerStay);
    }

    // Swapping lets both lists keep their memory for the next step.
    previous.swap(current);
    current.clear();
}

} // namespace Engine
