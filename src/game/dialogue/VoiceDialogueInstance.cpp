/*
 * Adds sound to a wrapped dialogue window: each line, comment or bid starts the owner's voice and
 * then goes on to the base class for the caller's wait or result. OnOwnerChange finds the actor
 * whose voice is used, so it has to come first; until then HasVoice is false and calls pass
 * through silently.
 */
#include "game/dialogue/VoiceDialogueInstance.h"

#include "engine/base/Text.h"
#include "game/contracts/actors/IActorDictionary.h"
#include "game/core/injection/Inject.h"

#include <utf8proc.h>

namespace Marovane::Dialogue {

namespace {

bool IsWordCharacter(char32_t character) {
    const utf8proc_category_t category = utf8proc_category(static_cast<utf8proc_int32_t>(character));
    const bool isLetterOrMark = category >= UTF8PROC_CATEGORY_LU && category <= UTF8PROC_CATEGORY_ME;
    return isLetterOrMark || category == UTF8PROC_CATEGORY_ND || category == UTF8PROC_CATEGORY_PC;
}

} // namespace

int CountSpokenCharacters(std::string_view line) {
    int count = 0;
    int sinceBracket = 0; // These were inside a tag if the next bracket closes one.

    for (const char32_t character : ToCodePoints(line)) {
        // An opening bracket banks what came before it and a closing one drops what came since:
        // "Hi [b]you[/b]" banks 2, drops 1, banks 3, drops 1 and gives 5.
        if (character == U'[' || character == U'<')
            count += std::exchange(sinceBracket, 0);
        else if (character == U']' || character == U'>')
            sinceBracket = 0;
        else if (IsWordCharacter(character))
            ++sinceBracket;
    }
    return count + sinceBracket;
}

void VoiceDialogueInstance::OnOwnerChange(ActorId ownerId) {
    owner = Inject::Get<IActorDictionary>()->FindActor(ownerId);
    // An unknown owner silences the window but leaves the count as it was.
    if (owner)
        speakNumber = 0;

    DialogueInstanceDecorator::OnOwnerChange(ownerId);
}

std::shared_ptr<YieldInstruction> VoiceDialogueInstance::Speak(const DialogueContent& content) {
    if (HasVoice()) {
        const std::string line = content.content.Value();
        const bool isQuestion = line.find('?') != std::string::npos;
        voicePlayer->PlaySpeak(*owner, content.emotion, speakNumber, CountSpokenCharacters(line), isQuestion);
    }

    // Counted even when silent, so the number is the line's place since the last known owner, from
    // 0.
    ++speakNumber;
    return DialogueInstanceDecorator::Speak(content);
}

std::shared_ptr<YieldInstruction> VoiceDialogueInstance::Comment(const CommentContent& content) {
    if (HasVoice())
        voicePlayer->PlayComment(*owner, content.emotion);
    return DialogueInstanceDecorator::Comment(content);
}

ResultWaitPtr<BidQueryResult> VoiceDialogueInstance::Bid(const BidDialogueContent& content) {
    if (HasVoice())
        voicePlayer->PlayBid(*owner, content.emotion);
    return DialogueInstanceDecorator::Bid(content);
}

} // namespace Marovane::Dialogue
