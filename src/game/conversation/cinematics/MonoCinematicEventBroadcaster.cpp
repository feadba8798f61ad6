/*
 * Keeps a list of receivers for each event and starts them together, giving the caller a single
 * wait: a finished one if nobody took part, otherwise one that covers every part.
 */
#include "game/conversation/cinematics/MonoCinematicEventBroadcaster.h"

namespace Marovane::Conversations {

WaitablePtr<> MonoCinematicEventBroadcaster::StartEvent(CinematicEventId eventId) {
    // A copy, since a receiver may switch others on or off.
    const auto listed = receivers[eventId];

    std::vector<WaitablePtr<>> parts;
    for (const Handle<ICinematicEventReceiver>& receiver : listed) {
        // Tested just before use, since an earlier receiver may have destroyed this one. One that
        // was merely removed meanwhile is still started.
        if (receiver)
            parts.push_back(receiver->OnEventStart());
    }

    if (parts.empty())
        return Waitable<>::Done();
    if (parts.size() == 1)
        return parts.front();
    return std::make_shared<BatchWaitable>(std::move(parts));
}

// Duplicates aren't filtered: a receiver added twice starts twice, and each removal takes off one
// entry.
void MonoCinematicEventBroadcaster::AddReceiver(CinematicEventId eventId, ICinematicEventReceiver& receiver) {
    receivers[eventId].emplace_back(&receiver);
}

void MonoCinematicEventBroadcaster::RemoveReceiver(CinematicEventId eventId,
                                                   ICinematicEventReceiver& receiver) {
    auto& listed = receivers[eventId];
    const auto found = std::find(listed.begin(), listed.end(), &receiver);
    if (found != listed.end())
        listed.erase(found);
}

} // namespace Marovane::Conversations
