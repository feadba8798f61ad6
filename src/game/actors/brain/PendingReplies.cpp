#include "game/actors/brain/PendingReplies.h"

#include "engine/base/Log.h"

namespace Marovane::Actors {

void PendingReplies::Add(AnyReply reply) {
    pending.push_back(std::move(reply));
    DropDone();
}

bool PendingReplies::IsAnyPending() {
    DropDone();
    return !pending.empty();
}

void PendingReplies::AbandonAll() {
    DropDone();

    // Taken out first, since a handler of the cancellation may send another message.
    for (const AnyReply& reply : std::exchange(pending, {}))
        Log::Guard([&] { reply->Abandon(); });
}

void PendingReplies::DropDone() {
    std::erase_if(pending, [](const AnyReply& reply) { return !reply || reply->IsDone(); });
}

bool CompositeMessageCompletionTracker::IsAnyPending() {
    // All are asked, so that all let go of what is done.
    bool isAnyPending = false;
    for (const auto& tracker : trackers)
        isAnyPending = tracker->IsAnyPending() || isAnyPending;
    return isAnyPending;
}

} // namespace Marovane::Actors
