#pragma once

#include "game/contracts/actors/ActorDefinition.h"
#include "game/contracts/conversation/IConversation.h"
#include "game/contracts/conversation/IGossipPoller.h"
#include "game/conversation/quests/ActivationRule.h"

#include <vector>

namespace Marovane::Gossiping {

/// One gossip that may start now: who says it to whom, and where in its graph it begins.
struct EligbleGossipConversation {
    GossipId id;
    ActorId speaker; ///< Invalid when the entry names nobody.
    ActorId conversant;
    GossipGroupId groupId;
    std::shared_ptr<const ScriptGraph> graph;
    std::string triggerName;

    ConversationTrigger Trigger() const { return {graph, triggerName}; }
};

/// A few conversations between townspeople on one graph, which are heard only while the rules hold.
class GossipEntry final : public Asset {
public:
    struct Conversation {
        Ref<GossipGroupEntry> group;
        Ref<ActorDefinition> conversant;
        Ref<ActorDefinition> speaker;
        std::string trigger; ///< The custom event of the graph at which it begins.

        static void Describe(TypeBuilder<Conversation>& type);
    };

    std::uint32_t id = 0;

    /// Asked in order. Unlike a quest's, an empty slot makes the entry eligible at once, and the rules after
    /// it are not asked.
    std::vector<Ref<Conversations::ActivationRule>> activationRulesets;
    std::shared_ptr<const ScriptGraph> graph;
    std::vector<Conversation> conversations;

    static void Describe(TypeBuilder<GossipEntry>& type);

    std::size_t Count() const { return conversations.size(); }
    EligbleGossipConversation Get(std::size_t index) const;

    bool IsEligibleForActivation(const Conversations::ActivationContext& context) const;
};

} // namespace Marovane::Gossiping
