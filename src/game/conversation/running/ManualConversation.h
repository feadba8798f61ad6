#pragma once

#include "game/conversation/running/ActorConversation.h"

namespace Marovane::Conversations {

/// A conversation without a graph: whoever starts it shows its lines and finishes it. One actor may stand
/// on both sides.
class ManualConversation : public ActorConversation {
public:
    ManualConversation(IActor& speaker, IActor& conversant, std::shared_ptr<IDialogueStyle> style,
                       EmotionSource emotionSource, ConversationPlacementConfig placement)
        : ActorConversation(speaker, conversant, std::move(style), emotionSource, placement),
          isAlone(&speaker == &conversant) {}

private:
    void HoldActors() override;
    void ReleaseActors() override;

    bool isAlone;
};

class StartConversationConfig final : public Asset, public IConversationConfig {
public:
    Ref<ConversationIdDefinition> idDefinition;
    Ref<DialogueStyleDefinition> dialogueStyle;
    Ref<EmotionSourceEntry> emotionSource;
    ConversationPlacementConfig placementConfig;
    bool isMeek = false;

    /// A ManualConversation that has begun, or null if the tracker refuses.
    std::shared_ptr<IConversation> StartConversation(IActor& speaker, IActor* conversant = nullptr) const;

    ConversationId Id() const override { return idDefinition ? idDefinition->Id() : ConversationId(); }
    bool IsSolo() const override { return false; }
    bool IsMeek() const override { return isMeek; }
    std::shared_ptr<IAbortableConversation> Run(GameObject* anchor, IActor& speaker, IActor& conversant,
                                                const ConversationTrigger& trigger) const override;

    static void Describe(TypeBuilder<StartConversationConfig>& type);

private:
    mutable std::weak_ptr<IConversation> startedConversation; ///< Carries it back past the tracker.
};

} // namespace Marovane::Conversations
