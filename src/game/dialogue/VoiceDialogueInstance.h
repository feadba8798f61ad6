#pragma once

#include "game/contracts/actors/IActor.h"
#include "game/contracts/conversation/IDialogueVoicePlayer.h"
#include "game/dialogue/DialogueInstanceBases.h"

namespace Marovane::Dialogue {

/// Plays the owner's voice with each line, bid and comment. Without a player or a known owner it is silent.
class VoiceDialogueInstance final : public DialogueInstanceDecorator {
public:
    VoiceDialogueInstance(std::shared_ptr<IDialogueInstance> window,
                          std::shared_ptr<IDialogueVoicePlayer> voicePlayer)
        : DialogueInstanceDecorator(std::move(window)), voicePlayer(std::move(voicePlayer)) {}

    void OnOwnerChange(ActorId ownerId) override;
    std::shared_ptr<YieldInstruction> Speak(const DialogueContent& content) override;
    std::shared_ptr<YieldInstruction> Comment(const CommentContent& content) override;
    ResultWaitPtr<BidQueryResult> Bid(const BidDialogueContent& content) override;

private:
    bool HasVoice() const { return voicePlayer && owner; }

    std::shared_ptr<IDialogueVoicePlayer> voicePlayer;
    Handle<IActor> owner;
    int speakNumber = 0;
};

/// The letters, marks, digits and underscores of a line that lie outside its tags.
int CountSpokenCharacters(std::string_view line);

} // namespace Marovane::Dialogue
