#pragma once

#include "game/core/messaging/AnyMessage.h"

namespace Marovane::Actors {

/// The answer to a message that has been parked. It is pending until the real reply is attached, and then
/// follows that one; but cancelled while parked, it stays cancelled.
template<IMessage Message>
class DelayedReply final : public IWaitable<typename Message::Reply> {
public:
    using Reply = typename Message::Reply;

    explicit DelayedReply(Message message) : message(std::move(message)) {}

    const Message& ParkedMessage() const { return message; }

    /// Replaces any reply that was attached before.
    void Assume(WaitablePtr<Reply> realReply) { reply = std::move(realReply); }

    bool IsDone() const override { return isCanceled || (reply && reply->IsDone()); }
    bool IsCancelled() const override { return isCanceled || (reply && reply->IsCancelled()); }
    Reply Resolve() override { return reply ? reply->Resolve() : Reply{}; }

    void Cancel() override {
        if (reply)
            reply->Cancel();
        else
            isCanceled = true;
    }

    void Abandon() override {
        if (reply)
            reply->Abandon();
        else
            isCanceled = true;
    }

private:
    Message message;
    WaitablePtr<Reply> reply;
    bool isCanceled = false;
};

/// Holds the latest parked message of one kind, resolved or not. One that it replaces is never resolved.
template<IMessage Message>
class ResolutionBucket {
public:
    using Parked = std::shared_ptr<DelayedReply<Message>>;

    Parked Generate(Message message) {
        reply = std::make_shared<DelayedReply<Message>>(std::move(message));
        return reply;
    }

    /// Null until a message has been parked.
    Parked TryGetCurrent() const { return reply; }

    bool HasPending() const { return reply && !reply->IsDone(); }

private:
    Parked reply;
};

template<IMessage Message>
using ResolutionBucketPtr = std::shared_ptr<ResolutionBucket<Message>>;

} // namespace Marovane::Actors
