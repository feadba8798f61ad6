/*
 * Describes ConversationTrigger to the type system by binding each field name to its member.
 */
#include "game/contracts/conversation/IConversation.h"

#include "engine/graphs/ScriptGraph.h"

namespace Marovane {

void ConversationTrigger::Describe(TypeBuilder<ConversationTrigger>& type) {
    type.Field("graph", &ConversationTrigger::graph);
    type.Field("customEventName", &ConversationTrigger::customEventName);
}

} // namespace Marovane
