/*
 * Rewrites each key of a conversation script as a graph event before ReadEvents parses it, and
 * gives steps access to the conversation through one flow variable. The rewritten event declares a
 * parameter of that name, which is where FindConversation and ConversationOf look.
 */
#include "game/conversation/running/ConversationScript.h"

namespace Marovane::Conversations {
namespace {

// The "$Conversation" steps in Read and the error text in ConversationOf spell this name out, so
// they must change with it.
constexpr std::string_view variableName = "Conversation";

DataNode Written(std::string text, const DataNode& place) {
    return {.kind = DataNode::Kind::Scalar, .text = std::move(text), .file = place.file, .line = place.line};
}

} // namespace

void ConversationScript::Read(const DataNode& node, DataReader& reader) {
    DataNode events{.kind = DataNode::Kind::Map};
    for (std::size_t i = 0; i < node.Keys().size(); ++i) {
        const DataNode& name = node.keys[i];
        // A key "Greet" becomes "Greet(IConversation Conversation)", whose steps are Begin, the
        // written steps, then Finish. Generated nodes carry the key's file and line.
        events.keys.push_back(Written(fmt::format("{}(IConversation {})", name.Text(), variableName), name));
        events.items.push_back({.kind = DataNode::Kind::List,
                                .items = {Written("$Conversation.Begin()", name), node.items[i],
                                          Written("$Conversation.Finish()", name)}});
    }
    ReadEvents(events, GraphScope(reader));
}

std::shared_ptr<IConversation> FindConversation(const GraphFlow& flow) {
    const GraphValue* value = flow.variables.Find(variableName);
    return value ? value->As<std::shared_ptr<IConversation>>() : nullptr;
}

std::shared_ptr<IConversation> ConversationOf(const GraphFlow& flow) {
    if (auto conversation = FindConversation(flow))
        return conversation;
    throw std::logic_error("this step needs a conversation in the flow variable 'Conversation'");
}

void SetConversation(GraphFlow& flow, std::shared_ptr<IConversation> conversation) {
    flow.variables.Set(variableName, GraphValue::Of(std::move(conversation)));
}

} // namespace Marovane::Conversations
