#pragma once

#include "game/contracts/emotion/EmotionEntry.h"
#include "game/conversation/running/ActorConversation.h"

namespace Marovane::Gossiping {

/// Gossip between two townspeople, in their bubbles, while both go on with whatever they were doing: it
/// neither stops nor turns them.
class GossipConversation final : public Conversations::ActorConversation {
public:
    GossipConversation(IActor& speaker, IActor& conversant, std::shared_ptr<IDialogueStyle> style,
                       EmotionSource emotionSource, Conversations::ConversationPlacementConfig placement)
        : ActorConversation(speaker, conversant, std::move(style), emotionSource, placement) {}

private:
    void HoldActors() override {}
    void ReleaseActors() override {}
};

/// How gossip is started; also lets one actor bark to itself.
struct GossipConversationConfig final : IConversationConfig {
    bool isSolo = false;
    Ref<ConversationIdDefinition> idDefinition;
    Ref<DialogueStyleDefinition> dialogueStyle;
    Ref<EmotionSourceEntry> emotionSource;
    Conversations::ConversationPlacementConfig placementConfig;

    static void Describe(TypeBuilder<GossipConversationConfig>& type);

    ConversationId Id() const override { return idDefinition ? idDefinition->Id() : ConversationId(); }
    bool IsSolo() const override { return isSolo; }
    bool IsMeek() const override { return true; }

    /// Runs the trigger's graph on a new child of `anchor`, which goes when the gossip ends.
    std::shared_ptr<IAbortableConversation> Run(GameObject* anchor, IActor& speaker, IActor& conversant,
                                                const ConversationTrigger& trigger) const override;
};

} // namespace Marovane::Gossiping
