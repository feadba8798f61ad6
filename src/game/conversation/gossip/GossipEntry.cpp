/*
 * Turns an authored entry into the plain ids, graph and event name from which a gossip can be
 * started, and asks its rules whether it may be heard.
 */
#include "game/conversation/gossip/GossipEntry.h"

#include "engine/graphs/ScriptGraph.h"

namespace Marovane::Gossiping {

void GossipEntry::Conversation::Describe(TypeBuilder<Conversation>& type) {
    type.Field("group", &Conversation::group);
    type.Field("conversant", &Conversation::conversant);
    type.Field("speaker", &Conversation::speaker);
    type.Field("trigger", &Conversation::trigger);
}

void GossipEntry::Describe(TypeBuilder<GossipEntry>& type) {
    type.Field("id", &GossipEntry::id).Required();
    type.Field("activationRulesets", &GossipEntry::activationRulesets);
    type.Field("graph", &GossipEntry::graph);
    type.Field("conversations", &GossipEntry::conversations);
}

// The index must be below Count(), or at() throws. It becomes part of the id, so conversation 2 of
// entry 7 is GossipId(7, 2), and reordering the list moves ids to other conversations. A missing
// reference becomes a default id.
EligbleGossipConversation GossipEntry::Get(std::size_t index) const {
    const Conversation& conversation = conversations.at(index);
    return {
        .id = GossipId(id, static_cast<std::uint32_t>(index)),
        .speaker = conversation.speaker ? conversation.speaker->Id() : ActorId(),
        .conversant = conversation.conversant ? conversation.conversant->Id() : ActorId(),
        .groupId = conversation.group ? conversation.group->Id() : GossipGroupId(),
        .graph = graph,
        .triggerName = conversation.trigger,
    };
}

// An entry without rules is eligible, and the first refusal ends the questions.
bool GossipEntry::IsEligibleForActivation(const Conversations::ActivationContext& context) const {
    for (const Ref<Conversations::ActivationRule>& rule : activationRulesets) {
        if (!rule)
            return true;
        if (!rule->IsEligibleForActivation(context))
            return false;
    }
    return true;
}

} // namespace Marovane::Gossiping
