/*
 * Starts a gossip: it builds the conversation from the config's settings, then runs the trigger's
 * graph on an object made for this one run. The caller receives the conversation alone, and the
 * runner's object is cleaned up through the conversation's onFinished event.
 */
#include "game/conversation/gossip/GossipConversation.h"

#include "engine/base/Random.h"
#include "engine/scene/GameObject.h"
#include "game/conversation/running/FlowMachineConversationRunner.h"

namespace Marovane::Gossiping {

void GossipConversationConfig::Describe(TypeBuilder<GossipConversationConfig>& type) {
    type.Field("isSolo", &GossipConversationConfig::isSolo);
    type.Field("idDefinition", &GossipConversationConfig::idDefinition);
    type.Field("dialogueStyle", &GossipConversationConfig::dialogueStyle);
    type.Field("emotionSource", &GossipConversationConfig::emotionSource);
    type.Field("placementConfig", &GossipConversationConfig::placementConfig);
}

std::shared_ptr<IAbortableConversation>
GossipConversationConfig::Run(GameObject* anchor, IActor& speaker, IActor& conversant,
                              const ConversationTrigger& trigger) const {
    const auto conversation =
        std::make_shared<GossipConversation>(speaker, conversant, Conversations::FindStyle(dialogueStyle),
                                             Conversations::SourceOf(emotionSource.get()), placementConfig);

    // The graph's object is destroyed with the runner, at either kind of end.
    GameObject& runnerObject = GameObject::Create(NewGuid(), anchor);
    const Conversations::FlowMachineConversationRunner runner(runnerObject, trigger);
    // Added before Run, so that a graph which finishes the conversation straight away still has
    // its object destroyed. The lambda keeps a copy of the runner because the local one is gone
    // once this method returns.
    conversation->onFinished.Add([runner] { runner.Destroy(); });
    runner.Run(conversation);
    return conversation;
}

} // namespace Marovane::Gossiping
