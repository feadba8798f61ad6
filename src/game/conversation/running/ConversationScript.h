#pragma once

#include "engine/graphs/ScriptGraph.h"
#include "game/contracts/conversation/IConversation.h"

namespace Marovane::Conversations {

/// A script graph whose every key is a conversation: an event that brings the flow variable "Conversation",
/// begins it, runs the steps and finishes it.
class ConversationScript final : public ScriptGraph {
public:
    void Read(const DataNode& node, DataReader& reader) override;
};

/// Null when the flow has none.
std::shared_ptr<IConversation> FindConversation(const GraphFlow& flow);

/// Throws when the flow has none.
std::shared_ptr<IConversation> ConversationOf(const GraphFlow& flow);
void SetConversation(GraphFlow& flow, std::shared_ptr<IConversation> conversation);

} // namespace Marovane::Conversations
