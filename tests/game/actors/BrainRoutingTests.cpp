/*
 * Sends messages through a router whose answers depend on which states are active. Entering a
 * state opens the router to a kind of message or puts an override on top, and leaving it takes
 * that away again; a message that nobody serves comes back cancelled. An override can park a
 * message in a bucket, from which another state later passes it on to the table. Trackers report
 * whether replies a state accepted are still open.
 */
#include "game/actors/brain/BrainFSMExts.h"
#include "game/contracts/messages/MovementMessages.h"
#include "game/core/fsm/StockStates.h"
#include "support/EngineTest.h"

namespace Marovane::Actors {

namespace {

using Boat = BoatTeleportToMessage;
using Jump = MarovaneTeleportToMessage;

/// Takes both teleports, which share a type of reply, and leaves them pending.
struct Table final : IMessageResolver<> {
    AnyReply ResolveAny(const AnyMessage&) override {
        // The stored reply and the returned one are the same object, so a test can finish a
        // message later through this list.
        return replies.emplace_back(std::make_shared<MessageReply<TeleportToReplyData>>());
    }

    std::vector<MessageReplyPtr<TeleportToReplyData>> replies;
};

class BrainRouting : public EngineTest {
protected:
    template<class Message>
    AnyReply Send() {
        return router.ResolveAny(AnyMessage::Of(Message{}));
    }

    std::shared_ptr<Table> table = std::make_shared<Table>();
    // Built from table, which therefore has to be declared first.
    ComplexResolver router{table};
    FSMMachine::Builder builder = FSMMachine::Build();
};

TEST_F(BrainRouting, AStateServesItsKindOnlyWhileActiveAndTracksWhatItAccepted) {
    const auto serving =
        BrainFSMExts::AddResolvingState(builder, router, std::make_shared<ActiveResponseState<Boat>>());
    const FSMMachinePtr machine = builder.Finish();
    // The table would accept this message, but the machine is not enabled yet, so the router turns
    // it away.
    EXPECT_TRUE(Send<Boat>()->IsCancelled());

    machine->Enable();
    const AnyReply accepted = Send<Boat>();
    // Both kinds use the same type of reply, so this shows that the router goes by the type of the
    // message.
    EXPECT_TRUE(Send<Jump>()->IsCancelled());
    // A kind that is already being served cannot be activated a second time.
    EXPECT_THROW(router.Activate(MessageKey::Of<Boat>(), {}), std::logic_error);

    machine->Disable();
    EXPECT_TRUE(Send<Boat>()->IsCancelled());
    // Leaving the state stops new messages but does not end the one it accepted, which stays
    // pending until its reply is done.
    EXPECT_TRUE(serving.tracker->IsAnyPending());
    accepted->Cancel();
    EXPECT_FALSE(serving.tracker->IsAnyPending());
}

TEST_F(BrainRouting, TheLatestOverrideAnswersAndLeavingRemovesTheRightOne) {
    ResolutionBucketPtr<Boat> lower;
    ResolutionBucketPtr<Boat> upper;
    const auto first =
        BrainFSMExts::ComplexBuilder(builder).AlwaysActive<Boat>(router).Delayed(router, lower).Finish();
    const auto second = BrainFSMExts::ComplexBuilder(builder).Delayed(router, upper).Finish();
    // Entered by hand and not by a machine, so that both states can be active together and be left
    // in a chosen order.
    first.state->Enter();
    second.state->Enter();

    const AnyReply parked = Send<Boat>();
    // The state entered last answers: the message waits in its bucket, and neither the table nor
    // the first state's tracker hears of it.
    EXPECT_EQ(parked, upper->TryGetCurrent());
    EXPECT_TRUE(table->replies.empty());
    EXPECT_TRUE(second.tracker->IsAnyPending() && !first.tracker->IsAnyPending());

    // The state underneath leaves first. Its own override has to go, not the topmost, so the next
    // message still waits in the upper bucket.
    first.state->Exit();
    EXPECT_FALSE(Send<Boat>()->IsDone());
    EXPECT_FALSE(lower->HasPending());

    second.state->Exit();
    EXPECT_TRUE(Send<Boat>()->IsCancelled());
}

TEST_F(BrainRouting, AParkedMessageIsResolvedByItsStateAndOnlyTheLatest) {
    ResolutionBucketPtr<Boat> bucket;
    const auto free = BrainFSMExts::ComplexBuilder(builder).Delayed(router, bucket).Finish(true);
    const auto sailing = std::make_shared<ResolveDelayedMessageFSMState<Boat>>(router, bucket);
    const auto tracked = BrainFSMExts::AddResolvingState(builder, router, sailing);
    // Leads to the sailing state while a message is parked, and back once none is.
    builder.AddBidirectionalTransition([&] { return bucket->HasPending(); }, free.state, tracked.state);
    const FSMMachinePtr machine = builder.Finish();
    machine->Enable();

    // Cancelled while parked, so the bucket counts as empty and the update passes nothing on.
    Send<Boat>()->Cancel();
    machine->Update(0.1f);
    EXPECT_TRUE(table->replies.empty());

    const AnyReply replaced = Send<Boat>();
    // Sent before the machine has updated, so it takes the place of the one before it in the
    // bucket.
    const AnyReply latest = Send<Boat>();
    machine->Update(0.1f);
    ASSERT_EQ(table->replies.size(), 1u);
    EXPECT_EQ(log.Take(LogLevel::Info, "Attempt Resolve Marovane::BoatTeleportToMessage"), 1);
    EXPECT_FALSE(latest->IsDone() || sailing->IsDone());

    // Finishing the table's reply completes the parked one and, with it, the state. The replaced
    // message gets no answer from this.
    table->replies[0]->Finish();
    EXPECT_TRUE(latest->IsSuccessful() && sailing->IsDone());
    EXPECT_FALSE(replaced->IsDone());
}

} // namespace

} // namespace Marovane::Actors
