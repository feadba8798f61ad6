#pragma once

#include "game/core/messaging/AnyMessage.h"

#include <vector>

namespace Marovane::Actors {

class IMessageCompletionTracker {
public:
    virtual ~IMessageCompletionTracker() = default;

    /// Whether a reply that it has recorded is not done yet.
    virtual bool IsAnyPending() = 0;
};

/// Replies in progress. Those that are done drop out at every call, so the list stays short even if nobody
/// asks.
class PendingReplies final : public IMessageCompletionTracker {
public:
    void Add(AnyReply reply);
    bool IsAnyPending() override;

    /// Ends them all, as cancelled.
    void AbandonAll();

private:
    void DropDone();

    std::vector<AnyReply> pending;
};

class CompositeMessageCompletionTracker final : public IMessageCompletionTracker {
public:
    explicit CompositeMessageCompletionTracker(
        std::vector<std::shared_ptr<IMessageCompletionTracker>> trackers)
        : trackers(std::move(trackers)) {}

    bool IsAnyPending() override;

private:
    std::vector<std::shared_ptr<IMessageCompletionTracker>> trackers;
};

} // namespace Marovane::Actors
