#pragma once

#include "engine/base/Event.h"
#include "game/core/messaging/IWaitable.h"

#include <utility>

namespace Marovane {

/// What Cancel does to a MessageReply.
enum class MessageReplyCancelMode {
    Default,  ///< Ends the wait at once.
    Disabled, ///< Nothing: the resolver runs to its end.
    Manual,   ///< Only asks; the sender waits on until the resolver has wound down and calls Finish.
};

/// The answer to a message, completed by its resolver and polled by its sender.
///
/// No call is refused in any state: a Cancel after Finish still marks it and runs the handlers.
template<class ReplyData>
class MessageReply : public IWaitable<ReplyData> {
public:
    explicit MessageReply(MessageReplyCancelMode cancelMode = MessageReplyCancelMode::Default)
        : cancelMode(cancelMode) {}

    /// Raised after the flags are set. A handler must not hold its own reply, which would never be freed.
    Event<> onCancelled;

    bool IsCancelled() const override { return isCancelled; }
    bool IsDone() const override { return isDone; }
    ReplyData Resolve() override { return data; }

    /// Publishes interim data.
    void Update(ReplyData value) { data = std::move(value); }

    void Finish(ReplyData value = {}) {
        data = std::move(value);
        isDone = true;
    }

    void Cancel() override {
        if (cancelMode == MessageReplyCancelMode::Default)
            isDone = true;
        else if (cancelMode != MessageReplyCancelMode::Manual)
            return;

        isCancelled = true;
        onCancelled.Raise(); // Last, since a handler may drop the last reference to this reply.
    }

    /// Ends it in every cancel mode.
    void Abandon() override {
        if (std::exchange(isDone, true))
            return;

        isCancelled = true;
        Cancel();
    }

private:
    MessageReplyCancelMode cancelMode;
    bool isDone = false;
    bool isCancelled = false;
    ReplyData data{};
};

template<class ReplyData>
using MessageReplyPtr = std::shared_ptr<MessageReply<ReplyData>>;

/// The answer to a message that nothing took: failed from the start.
template<class ReplyData>
class UnresolvedMessage final : public IWaitable<ReplyData> {
public:
    bool IsCancelled() const override { return true; }
    bool IsDone() const override { return true; }
    void Cancel() override {}
    ReplyData Resolve() override { return {}; }
};

/// An outcome that nobody will ever produce.
class UnresolvedWaitable final : public IWaitable<> {
public:
    bool IsCancelled() const override { return true; }
    bool IsDone() const override { return true; }
    void Cancel() override {}
};

} // namespace Marovane
