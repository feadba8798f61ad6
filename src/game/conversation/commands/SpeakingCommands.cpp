/*
 * Runs the spoken and emotional commands of a conversation as coroutines, each paired with a
 * command object that the caller can wait on. The configs pack their arguments into content,
 * create the command and pass it with its routine to Launch, which starts the routine on the
 * coroutine host and returns at once. Barks and comments share SayLine and differ in the callback
 * that shows the line; bids and bare emotions have routines of their own. The outcome comes back
 * through Finish on the shared command.
 */
#include "game/conversation/commands/SpeakingCommands.h"

#include "game/contracts/emotion/IActorEmotionalStates.h"
#include "game/contracts/messages/GestureMessages.h"
#include "game/conversation/running/ActorConversation.h"
#include "game/conversation/running/Speech.h"
#include "game/core/application/ICoroutineHost.h"
#include "game/core/injection/Inject.h"
#include "game/core/timing/Stopwatch.h"

namespace Marovane::Conversations {
namespace {

// How long a bid may go unanswered before the speaker waves at the conversant.
constexpr float patienceSeconds = 2.0f;

using ShowLine = std::function<std::shared_ptr<YieldInstruction>(IDialogueInstance&)>;

// MakeBid doesn't ask whether its command is still waiting, so an abort leaves its loop running
// until the query is settled or the conversation ends.
class BidCommandYieldInstruction final : public CommandmentYieldInstruction {
public:
    /// The bid stays open, and its answer finishes this a second time.
    void Abort() override { Finish(CommandmentResult::Timeout); }
};

/// Whoever waits for the command is let go even if its routine throws.
Routine FailOnError(Commandment command, Routine work) {
    try {
        co_await std::move(work);
    } catch (...) {
        // Finishing comes before the rethrow: the waiter is released with a failure, and the
        // exception still reaches whatever runs the routine.
        command->Finish(CommandmentResult::Failure);
        throw;
    }
}

// The routine gets its own hold on the command, so it can still finish it after the caller has
// dropped the returned one.
Commandment Launch(Commandment command, Routine work) {
    Inject::Get<ICoroutineHost>()->StartCoroutine(FailOnError(command, std::move(work)));
    return command;
}

// The arguments are taken by value because the routine goes on after Execute has returned, when
// references to the caller's variables would dangle.
Routine SayLine(Commandment command, std::shared_ptr<IConversation> conversation, ShowLine show,
                EmotionId emotion, bool release, float padding) {
    const auto window = TakeWindow(*conversation, conversation->Speaker());
    if (!window)
        co_return command->Finish(CommandmentResult::Failure);

    {
        // The inner block destroys `shown` as soon as the line is over, before the padding begins.
        const ScopedEmotion shown(conversation, conversation->Speaker()->Id(), emotion);
        co_await AwaitLine(conversation, window, show(*window));
    }
    // This decides between failure and success. A conversation that ends later, during the
    // padding, still gives Success and merely skips the release.
    if (conversation->IsFinished())
        co_return command->Finish(CommandmentResult::Failure);

    // With no padding there is no suspension here, and the release follows in the same step.
    if (padding > 0.0f)
        co_await WaitSeconds{padding};

    // A conversation that has ended meanwhile gave the window back, and it may be another's by now.
    if (release && !conversation->IsFinished())
        window->Release();
    command->Finish(CommandmentResult::Success);
}

// The release flag and the padding are copied out of the config now, so the routine never refers
// back to the asset.
Commandment StartLine(const LineCommandConfig& config, std::shared_ptr<IConversation> conversation,
                      ShowLine show, EmotionId emotion) {
    const auto command = std::make_shared<CommandmentYieldInstruction>();
    return Launch(command, SayLine(command, Required(std::move(conversation)), std::move(show), emotion,
                                   config.releaseOnComplete, config.endTimePadding));
}

// Polls once a frame until the query stops waiting or the conversation finishes. Once `wave` is
// set no second one is sent. An answer after 1.5 seconds brings no wave, as the patience is 2
// seconds.
Routine AwaitAnswer(std::shared_ptr<IConversation> conversation, std::shared_ptr<YieldInstruction> query) {
    const Stopwatch stopwatch = Stopwatch::Create();
    WaitablePtr<> wave;
    while (!conversation->IsFinished() && query->KeepWaiting()) {
        // The speaker is tested on each pass because it may be null; the wave is then put off
        // until there is one.
        if (!wave && stopwatch.Elapsed() >= patienceSeconds && conversation->Speaker())
            wave = conversation->Speaker()->SendMessage(WaveAtMessage{.target = conversation->Conversant()});
        co_await NextFrame();
    }

    // The wave must not outlast the question, whichever condition ended the loop.
    if (wave)
        wave->Cancel();
    // One more frame passes before MakeBid reads the result, even if the loop never ran.
    co_await NextFrame();
}

Routine MakeBid(Commandment command, std::shared_ptr<IConversation> conversation,
                BidDialogueContent content) {
    const auto window = TakeWindow(*conversation, conversation->Speaker());
    if (!window)
        co_return command->Finish(CommandmentResult::Failure);

    // Lives until the routine ends, so it spans both the bid and the wait for an answer.
    const ScopedEmotion shown(conversation, conversation->Speaker()->Id(), content.emotion);
    const ResultWaitPtr<BidQueryResult> query = window->Bid(content);
    co_await AwaitAnswer(conversation, query);
    // Any result other than Accept becomes a failure.
    command->Finish(query->Result() == BidQueryResult::Accept ? CommandmentResult::Success
                                                              : CommandmentResult::Failure);
}

// Holds the emotion for `duration` seconds, or until the command is finished from outside. The pop
// names the same actor, emotion and source as the push, and must go on doing so to undo it.
Routine DisplayEmotion(Commandment command, ActorId actor, EmotionId emotion, EmotionSource source,
                       float duration) {
    Inject::Get<IActorEmotionalStates>()->PushEmotion(actor, emotion, source);

    const Stopwatch stopwatch = Stopwatch::Create();
    while (stopwatch.Elapsed() < duration && command->KeepWaiting())
        co_await NextFrame();

    Inject::Get<IActorEmotionalStates>()->PopEmotion(actor, emotion, source);
    // A command that was finished from outside has its result already, so Success goes only to one
    // that still waits.
    if (command->KeepWaiting())
        command->Finish(CommandmentResult::Success);
}

} // namespace

void LineCommandConfig::Describe(TypeBuilder<LineCommandConfig>& type) {
    type.Field("releaseOnComplete", &LineCommandConfig::releaseOnComplete);
    type.Field("endTimePadding", &LineCommandConfig::endTimePadding);
}

Commandment BarkCommandConfig::Execute(std::shared_ptr<IConversation> conversation, std::string line,
                                       EmotionId emotion) const {
    const DialogueContent content = SpokenLine(ConstString(std::move(line)), EmotionId(), false);
    // The content is captured by value because the callback is kept by the coroutine and may run
    // after this method has returned.
    const auto show = [content](IDialogueInstance& window) { return window.Speak(content); };
    return StartLine(*this, std::move(conversation), show, emotion);
}

Commandment CommentCommandConfig::Execute(std::shared_ptr<IConversation> conversation, std::string line,
                                          ItemId reviewedItem, EmotionId emotion) const {
    // Here the emotion goes into the content as well as to SayLine; a bark leaves a default id in
    // its content.
    const CommentContent content{ConstString(std::move(line)), reviewedItem, emotion};
    const auto show = [content](IDialogueInstance& window) { return window.Comment(content); };
    return StartLine(*this, std::move(conversation), show, emotion);
}

void BidCommandConfig::Describe(TypeBuilder<BidCommandConfig>& type) {
    type.Field("accept", &BidCommandConfig::accept);
    type.Field("decline", &BidCommandConfig::decline);
}

Commandment BidCommandConfig::Execute(std::shared_ptr<IConversation> conversation, ItemId reviewedItem,
                                      std::string feedback, int bidAmount, EmotionId emotion) const {
    const auto command = std::make_shared<BidCommandYieldInstruction>();
    const BidDialogueContent content{reviewedItem, ConstString(std::move(feedback)), emotion, bidAmount};
    return Launch(command, MakeBid(command, Required(std::move(conversation)), content));
}

void DisplayEmotionCommandmentConfig::Describe(TypeBuilder<DisplayEmotionCommandmentConfig>& type) {
    type.Field("emotionSource", &DisplayEmotionCommandmentConfig::emotionSource);
}

Commandment DisplayEmotionCommandmentConfig::Execute(IActor& actor, const EmotionEntry* emotion,
                                                     float duration) const {
    const auto command = std::make_shared<CommandmentYieldInstruction>();
    // The actor and the emotion are reduced to ids here, so the routine keeps no reference to
    // either object.
    return Launch(
        command, DisplayEmotion(command, actor.Id(), IdOf(emotion), SourceOf(emotionSource.get()), duration));
}

} // namespace Marovane::Conversations
