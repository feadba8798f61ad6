#pragma once

#include "engine/base/Routine.h"
#include "game/contracts/actors/IActor.h"
#include "game/contracts/conversation/IConversation.h"
#include "game/contracts/conversation/IDialogueInstance.h"

// What everything that speaks in a conversation needs.

namespace Marovane::Conversations {

/// Throws for null.
std::shared_ptr<IConversation> Required(std::shared_ptr<IConversation> conversation);

/// Null for no actor, and once the conversation is over, when nobody would give the window back.
std::shared_ptr<IDialogueInstance> TakeWindow(IConversation& conversation, const IActor* actor);

DialogueContent SpokenLine(Stringable text, EmotionId emotion, bool clickToContinue);

/// Steps the window each frame until the line is delivered or the conversation is over.
Routine AwaitLine(std::shared_ptr<IConversation> conversation, std::shared_ptr<IDialogueInstance> window,
                  std::shared_ptr<YieldInstruction> line);

/// Shows an emotion, if it is a valid one, for as long as it lives.
class ScopedEmotion {
public:
    ScopedEmotion(std::shared_ptr<IConversation> conversation, ActorId actor, EmotionId emotion);
    ScopedEmotion(const ScopedEmotion&) = delete;
    ScopedEmotion& operator=(const ScopedEmotion&) = delete;
    ~ScopedEmotion();

private:
    std::shared_ptr<IConversation> conversation;
    ActorId actor;
    EmotionId emotion;
};

} // namespace Marovane::Conversations
