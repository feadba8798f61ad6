#pragma once

#include "framework/core/text/Stringable.h"
#include "game/contracts/actors/IActor.h"

namespace Marovane {

class IDialogueInstance;

/// Records that an actor was told to say a line. It shows no text by itself, so a routine that awaits it
/// goes on in its next step.
class SpeakCommand final : public IActorCommand {
public:
    SpeakCommand(IActor& actor, IDialogueInstance* dialogueUI, Stringable line)
        : actor(&actor), dialogueUI(dialogueUI), line(std::move(line)) {}

    void Execute(const Modules&) override {}
    void Pause(const Modules&) override {}
    bool KeepWaiting() const { return false; }

    const Handle<IActor> actor;
    IDialogueInstance* const dialogueUI;
    const Stringable line;
};

namespace ActorSpeech {

inline std::shared_ptr<SpeakCommand> Speak(IActor& actor, IDialogueInstance* dialogueUI, Stringable line) {
    auto command = std::make_shared<SpeakCommand>(actor, dialogueUI, std::move(line));
    actor.IssueCommand(command);
    return command;
}

} // namespace ActorSpeech

} // namespace Marovane
