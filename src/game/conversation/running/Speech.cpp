/*
 * Provides the steps of speaking a line: check the conversation, take a window for the actor,
 * build the content and wait while it is shown. The end of the conversation is respected twice,
 * since TakeWindow then gives no window and AwaitLine leaves its loop.
 */
#include "game/conversation/running/Speech.h"

#include "engine/base/Time.h"
#include "game/contracts/conversation/IDialogueStyles.h"

namespace Marovane::Conversations {

std::shared_ptr<IConversation> Required(std::shared_ptr<IConversation> conversation) {
    if (!conversation)
        throw std::logic_error("the conversation is missing");
    return conversation;
}

std::shared_ptr<IDialogueInstance> TakeWindow(IConversation& conversation, const IActor* actor) {
    return actor && !conversation.IsFinished() ? conversation.Dialogue().Take(actor->Id()) : nullptr;
}

DialogueContent SpokenLine(Stringable text, EmotionId emotion, bool clickToContinue) {
    // The windows show their owner's name in place of this title.
    return {ConstString("TMP"), std::move(text), emotion, clickToContinue};
}

// The pointers come by value, so the coroutine keeps all three alive between frames.
Routine AwaitLine(std::shared_ptr<IConversation> conversation, std::shared_ptr<IDialogueInstance> window,
                  std::shared_ptr<YieldInstruction> line) {
    // The conversation is asked first, so an abort ends the wait even for a line that is never
    // delivered.
    while (!conversation->IsFinished() && line->KeepWaiting()) {
        window->Update(Time::Delta());
        co_await NextFrame();
    }
}

ScopedEmotion::ScopedEmotion(std::shared_ptr<IConversation> conversation, ActorId actor, EmotionId emotion)
    : conversation(std::move(conversation)), actor(actor), emotion(emotion) {
    if (emotion.IsValid())
        this->conversation->PushEmotion(actor, emotion);
}

ScopedEmotion::~ScopedEmotion() {
    // An exception that leaves a destructor ends the program, hence the guard around the pop.
    if (emotion.IsValid())
        Log::Guard([&] { conversation->PopEmotion(actor, emotion); });
}

} // namespace Marovane::Conversations
