/*
 * Covers replies, which carry a value together with a done and a cancelled flag, and the table
 * that finds a resolver by the type of a message. A reply may be updated, finished or cancelled,
 * and its mode decides what a cancel changes. The table answers each message with a finished
 * reply, and one that is also cancelled means that nobody resolved it.
 */
#include "game/core/messaging/StandardMessageResolver.h"
#include "game/core/messaging/Waitable.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Marovane {
namespace {

TEST(MessageReply, CancelFollowsItsMode) {
    // A cancel ends the reply in Default mode, only marks it in Manual, and is ignored in
    // Disabled.
    const struct {
        MessageReplyCancelMode mode;
        bool isDone;
        bool isCancelled;
    } cases[] = {
        {MessageReplyCancelMode::Default, true, true},
        {MessageReplyCancelMode::Manual, false, true},
        {MessageReplyCancelMode::Disabled, false, false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(static_cast<int>(test.mode));
        MessageReply<int> reply(test.mode);
        int heard = 0;
        // Adding the flag rather than 1 also proves that it is set before handlers run. Both
        // cancels are heard, even the one after Finish, which makes 2.
        reply.onCancelled.Add([&] { heard += reply.IsCancelled(); });

        reply.Update(3);
        reply.Cancel();
        EXPECT_EQ(reply.IsDone(), test.isDone);
        EXPECT_EQ(reply.Resolve(), 3);

        // Finish still replaces the 3 with 4 when a cancel has already ended the reply, and leaves
        // the cancelled flag as it was.
        reply.Finish(4);
        reply.Cancel();
        EXPECT_TRUE(reply.IsDone());
        EXPECT_EQ(reply.IsCancelled(), test.isCancelled);
        EXPECT_EQ(reply.Resolve(), 4);
        EXPECT_EQ(heard, test.isCancelled ? 2 : 0);
    }
}

TEST(MessageReply, AHandlerMayDropTheLastReference) {
    auto reply = std::make_shared<MessageReply<int>>();
    bool wasHeard = false;
    // The handler captures the pointer by reference, so this drops the only owner in mid-call. The
    // reply has to keep itself alive until the second handler has run.
    reply->onCancelled.Add([&] { reply.reset(); });
    reply->onCancelled.Add([&] { wasHeard = true; });

    reply->Cancel();
    EXPECT_TRUE(wasHeard);
}

TEST(Waitable, ACancelEndsTheWaitOnlyIfAskedTo) {
    Waitable<> patient;
    patient.Cancel();
    EXPECT_TRUE(patient.IsCancelled() && !patient.IsDone());

    Waitable<int> prompt(true);
    prompt.Cancel();
    EXPECT_TRUE(prompt.IsCancelled() && prompt.IsDone());
}

TEST(Waitable, OneHolderCannotSpoilASharedInstance) {
    Waitable<>::Done()->Cancel();
    EXPECT_TRUE(Waitable<>::Done()->IsSuccessful());

    // The 5 must not stick: the next caller still gets a cancelled result with the default value
    // of int, 0.
    Waitable<int>::Cancelled()->Finish(5);
    EXPECT_EQ(Waitable<int>::Cancelled()->Resolve(), 0);
    EXPECT_TRUE(Waitable<int>::Cancelled()->IsDone() && Waitable<int>::Cancelled()->IsCancelled());
}

// Each number makes a separate type and so a separate key, which gives the test as many kinds of
// message as it needs.
template<int>
struct Question {
    using Reply = int;

    int number = 0;
};

template<class Message>
class Adder final : public IMessageResolver<Message>, public IMessageResolvingComponent {
public:
    explicit Adder(int addend) : addend(addend) {}

    // The table takes a bare component without a key beside it, so the component has to name its
    // own.
    MessageKey GetResolverKey() const override { return MessageKey::Of<Message>(); }

    WaitablePtr<int> Resolve(const Message& message) override {
        auto reply = std::make_shared<MessageReply<int>>();
        reply->Finish(message.number + addend);
        return reply;
    }

private:
    int addend;
};

/// -1 for a message that came back unresolved.
int Ask(IMessageResolver<>& resolver, auto message) {
    const WaitablePtr<int> reply = ReplyCast<int>(resolver.ResolveAny(AnyMessage::Of(message)));
    EXPECT_TRUE(reply->IsDone());
    return reply->IsCancelled() ? -1 : reply->Resolve();
}

TEST(StandardMessageResolver, EachKindReachesItsFirstLivingResolverOrComesBackUnresolved) {
    using Entry = StandardMessageResolver::Entry;
    // The test alone owns this one. The table's entry for it does not keep it alive, unlike those
    // made from shared pointers.
    auto component = std::make_unique<Adder<Question<2>>>(20);
    // The first match wins, so 1 + 10 gives 11 and the adder of 99 is not used. The entry for
    // Question<3> holds a resolver of another message, and the one for Question<4> is keyed to a
    // float reply while the message expects an int, so neither may answer.
    StandardMessageResolver table({
        {MessageKey::Of<Question<1>>(), std::make_shared<Adder<Question<1>>>(10)},
        {MessageKey::Of<Question<1>>(), std::make_shared<Adder<Question<1>>>(99)},
        Entry(*component),
        {MessageKey::Of<Question<3>>(), std::make_shared<Adder<Question<1>>>(99)},
        {MessageKey::Of<Question<4>, float>(), std::make_shared<Adder<Question<4>>>(99)},
    });

    EXPECT_EQ(Ask(table, Question<1>{1}), 11);
    EXPECT_EQ(Ask(table, Question<2>{2}), 22);
    EXPECT_EQ(Ask(table, Question<3>{}), -1) << "an entry of the wrong kind";
    EXPECT_EQ(Ask(table, Question<4>{}), -1) << "an entry with another reply";

    // The entry stays in the table, so it has to notice that its component is gone before calling
    // it.
    component.reset();
    EXPECT_EQ(Ask(table, Question<2>{}), -1);
}

} // namespace
} // namespace Marovane
