#pragma once

#include "game/contracts/conversation/IConversation.h"
#include "game/contracts/conversation/IDialogueInstance.h"
#include "game/contracts/conversation/IDialogueStyles.h"

#include <set>

// What one conversation wraps around the shared style from which it takes its windows.

namespace Marovane::Conversations {

class DialogueStyleDecorator : public IDialogueStyle {
public:
    explicit DialogueStyleDecorator(std::shared_ptr<IDialogueStyle> dialogueStyle)
        : dialogueStyle(std::move(dialogueStyle)) {}

    DialogueStyleId Id() const final { return dialogueStyle->Id(); }
    std::shared_ptr<IDialogueInstance> Take(ActorId owner) final;

private:
    virtual void OnTaken(const std::shared_ptr<IDialogueInstance>& window, ActorId owner) = 0;

    std::shared_ptr<IDialogueStyle> dialogueStyle;
};

/// Wipes what an earlier conversation left in a window.
class ClearingOnFirstTakeDialogueStyle final : public DialogueStyleDecorator {
public:
    using DialogueStyleDecorator::DialogueStyleDecorator;

private:
    void OnTaken(const std::shared_ptr<IDialogueInstance>& window, ActorId owner) override;

    std::set<std::shared_ptr<IDialogueInstance>> cleared;
};

struct ConversationPlacementConfig {
    float noneDirectionThreshold = 0.5f; ///< Actors closer than this across the view get unturned windows.
    float rotationAngle = 20.0f;         ///< In degrees.
    float distanceAboveActor = 4.0f;     ///< For a persona that gives no height.

    static void Describe(TypeBuilder<ConversationPlacementConfig>& type);
};

/// Puts a window above its actor, facing the camera and turned away from the other actor's.
class PlacingOnFirstTakeDialogueStyle final : public DialogueStyleDecorator {
public:
    /// The conversation must own this.
    PlacingOnFirstTakeDialogueStyle(std::shared_ptr<IDialogueStyle> dialogueStyle,
                                    IConversation& conversation, ConversationPlacementConfig config)
        : DialogueStyleDecorator(std::move(dialogueStyle)), conversation(conversation), config(config) {}

private:
    void OnTaken(const std::shared_ptr<IDialogueInstance>& window, ActorId owner) override;
    Quat FacingFor(const IActor& actor, const IActor& other) const;

    IConversation& conversation;
    ConversationPlacementConfig config;
    std::set<std::shared_ptr<IDialogueInstance>> placed;
};

class ReturnTrackedDialogueStyle final : public DialogueStyleDecorator {
public:
    using DialogueStyleDecorator::DialogueStyleDecorator;

    /// Releases a window once for each time it was taken, unless it has passed to somebody else since.
    void ReturnTaken();

private:
    void OnTaken(const std::shared_ptr<IDialogueInstance>& window, ActorId owner) override;

    std::vector<std::pair<std::shared_ptr<IDialogueInstance>, ActorId>> taken;
};

/// The scene's shared style of that kind. Without a definition it is one that shows nothing.
std::shared_ptr<IDialogueStyle> FindStyle(const Ref<DialogueStyleDefinition>& definition);

} // namespace Marovane::Conversations
