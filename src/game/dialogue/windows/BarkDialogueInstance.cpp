#include "game/dialogue/windows/BarkDialogueInstance.h"

namespace Marovane::Dialogue {

BarkDialogueInstance::BarkDialogueInstance(const UI::DialogueBarkWindowCanvas& original, Scene& scene,
                                           float durationPadding)
    : ScreenDialogueInstance(original), durationPadding(durationPadding) {
    ui.MoveToScene(scene);
    ui.Data().onSpeechComplete.Add(this, &BarkDialogueInstance::OnTyped);
}

std::shared_ptr<YieldInstruction> BarkDialogueInstance::Speak(const DialogueContent& content) {
    Deliver();

    ui.Data().speechData = {content.content, content.emotion, false};
    line = std::make_shared<WindowWait<bool>>();
    return line;
}

std::shared_ptr<YieldInstruction> BarkDialogueInstance::Comment(const CommentContent& content) {
    return Speak({{}, content.content, content.emotion});
}

void BarkDialogueInstance::Update(float) {
    if (!line)
        return;

    if (owner) {
        const Vec3 ground = owner->Position();
        ui.Tmp_SetPositionOrientation({ground.x, height, ground.z}, facing);
    }

    if (!sinceTyped)
        return;

    if (ui.Data().isStowed)
        sinceTyped->Pause();
    else
        sinceTyped->Resume();

    if (sinceTyped->Elapsed() >= durationPadding)
        Deliver();
}

void BarkDialogueInstance::SetPositionOrientation(Vec3 position, Quat rotation) {
    height = position.y;
    facing = rotation;
    ui.Tmp_SetPositionOrientation(position, rotation);
}

void BarkDialogueInstance::OnTyped() {
    if (line && !sinceTyped)
        sinceTyped = Stopwatch::Create();
}

void BarkDialogueInstance::Deliver() {
    if (const auto delivered = std::exchange(line, nullptr))
        delivered->Finish(true);
    sinceTyped.reset();
}

} // namespace Marovane::Dialogue
