#pragma once

#include "game/dialogue/DialogueStyleCollection.h"
#include "game/screens/dialogue/DialogueWindows.h"

namespace Marovane::Dialogue {

/// The card of a conversation: a name, a portrait, a line and the player's answers.
class StandardDialogueStyleConfig final : public DialogueStyleConfig {
public:
    Handle<UI::DialogueWindowCanvas> dialoguePrefab;

    static void Describe(TypeBuilder<StandardDialogueStyleConfig>& type);

private:
    std::shared_ptr<IDialogueInstance> CreateWindow(Scene& scene) const override;
};

/// A line and answers that stand in the town. Its lines never wait for a press.
class BidDialogueStyleConfig final : public DialogueStyleConfig {
public:
    Handle<UI::DialogueBidWindowCanvas> dialoguePrefab;

    static void Describe(TypeBuilder<BidDialogueStyleConfig>& type);

private:
    std::shared_ptr<IDialogueInstance> CreateWindow(Scene& scene) const override;
};

/// A bubble that follows its owner.
class BarkDialogueStyleConfig final : public DialogueStyleConfig {
public:
    Handle<UI::DialogueBarkWindowCanvas> dialoguePrefab;
    /// Seconds for which a line stays once typed, not counting any it is stowed.
    float durationPadding = 3.0f;

    static void Describe(TypeBuilder<BarkDialogueStyleConfig>& type);

private:
    std::shared_ptr<IDialogueInstance> CreateWindow(Scene& scene) const override;
};

} // namespace Marovane::Dialogue
