#pragma once

#include "engine/scene/assets/Asset.h"
#include "game/contracts/emotion/ActorEmotion.h"

#include <memory>

namespace Marovane {

class IActor;

/// Makes the sound that goes with an actor's words.
class IDialogueVoicePlayer {
public:
    virtual ~IDialogueVoicePlayer() = default;

    /// `numberOfSpeaks` counts the actor's earlier lines in this window; the length is in word characters.
    virtual void PlaySpeak(IActor& actor, EmotionId emotion, int numberOfSpeaks, int dialogueLength,
                           bool containsQuestionmark) = 0;
    virtual void PlayBid(IActor& actor, EmotionId emotion) = 0;
    virtual void PlayComment(IActor& actor, EmotionId emotion) = 0;
};

class DialogueVoicePlayerConfig : public Asset {
public:
    virtual std::shared_ptr<IDialogueVoicePlayer> Create() const = 0;
};

} // namespace Marovane
