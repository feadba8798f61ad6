#pragma once

#include "game/core/timing/Stopwatch.h"
#include "game/dialogue/windows/ScreenDialogueInstance.h"
#include "game/screens/dialogue/DialogueWindows.h"

namespace Marovane::Dialogue {

/// A line said in passing. It needs no press, and is delivered a while after it has been typed.
class BarkDialogueInstance final : public ScreenDialogueInstance<UI::DialogueBarkWindowUI> {
public:
    BarkDialogueInstance(const UI::DialogueBarkWindowCanvas& original, Scene& scene, float durationPadding);

    /// A line that is still running counts as delivered.
    std::shared_ptr<YieldInstruction> Speak(const DialogueContent& content) override;
    std::shared_ptr<YieldInstruction> Comment(const CommentContent& content) override;

    /// The bubble follows its owner over the ground, at the height at which it was placed.
    void Update(float delta) override;
    void SetPositionOrientation(Vec3 position, Quat rotation) override;

    void Stow() override { ui.Data().isStowed = true; }
    void UndoStow() override { ui.Data().isStowed = false; }

private:
    void OnTyped();
    void Deliver();

    float durationPadding;
    float height = 0.0f;
    Quat facing{1.0f, 0.0f, 0.0f, 0.0f};

    std::shared_ptr<WindowWait<bool>> line;
    std::optional<Stopwatch> sinceTyped;
};

} // namespace Marovane::Dialogue
