/*
 * Adapts replies and messaging activators to the yield instructions that hold a graph. Each class
 * expresses its own idea of being busy through KeepWaiting, and the graph goes on once that is
 * false. The typed replies also report their outcome and can be cancelled, and the aliases name
 * one such type for each kind of reply.
 */
#pragma once

#include "game/contracts/actors/IMessagingActivator.h"
#include "game/contracts/messages/GalleryMessages.h"
#include "game/contracts/messages/GestureMessages.h"
#include "game/contracts/messages/ItemMessages.h"
#include "game/contracts/messages/MovementMessages.h"
#include "game/core/timing/ResultYieldInstruction.h"

namespace Marovane::UVS {

/// Holds a graph until an actor has answered, and then says how it went.
class ReplyYieldInstructionBase : public YieldInstruction {
public:
    // Lets code that does not know the type of the reply's data ask for the outcome or give up
    // waiting.
    virtual bool WasSuccessful() const = 0;
    virtual void Cancel() = 0;
};

// The reply must not be null, because each method uses it without a check.
template<class ReplyData>
class ReplyYieldInstruction final : public ReplyYieldInstructionBase {
public:
    explicit ReplyYieldInstruction(WaitablePtr<ReplyData> reply) : reply(std::move(reply)) {}

    bool KeepWaiting() override { return !reply->IsDone(); }
    void Cancel() override { reply->Cancel(); }
    ReplyData Reply() const { return reply->Resolve(); }

    // IsSuccessful is tested first, so a purchase's data is read only when the reply itself
    // succeeded. For example, a completed reply that carries wasSuccessful = false makes this
    // false.
    bool WasSuccessful() const override {
        // A sale that is refused finishes without being cancelled.
        if constexpr (std::same_as<ReplyData, BuyItemReplyData>)
            return reply->IsSuccessful() && Reply().wasSuccessful;
        else
            return reply->IsSuccessful();
    }

private:
    WaitablePtr<ReplyData> reply;
};

using MoveToPointReplyWaitable = ReplyYieldInstruction<MoveToPointReplyData>;
using LookAtPointReplyWaitable = ReplyYieldInstruction<LookAtPointReplyData>;
using ChatterReplyWaitable = ReplyYieldInstruction<ChatterMessageReply>;
using BuyItemReplyWaitable = ReplyYieldInstruction<BuyItemReplyData>;
using SulkReplyWaitable = ReplyYieldInstruction<SulkReplyData>;
using TriggerEmotionWaitable = ReplyYieldInstruction<TriggerEmotionReplyData>;
using EvaluateReplyWaitable = ReplyYieldInstruction<EvaluateReplyData>;

// For waits that have no result to report. A null waitable counts as done, so the graph is not
// held at all.
class WaitableYieldInstruction final : public YieldInstruction {
public:
    explicit WaitableYieldInstruction(WaitablePtr<> waitable) : waitable(std::move(waitable)) {}

    bool KeepWaiting() override { return waitable && !waitable->IsDone(); }

private:
    WaitablePtr<> waitable;
};

// Waits for all of an actor's messages together instead of one reply. An empty handle ends the
// wait.
class MessagingActivatorWaitInstruction final : public YieldInstruction {
public:
    explicit MessagingActivatorWaitInstruction(IMessagingActivator& activator) : activator(&activator) {}

    bool KeepWaiting() override { return activator && activator->IsAnyMessageInProgress(); }

private:
    Handle<IMessagingActivator> activator;
};

} // namespace Marovane::UVS
