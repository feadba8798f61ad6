#pragma once

#include "engine/graphs/GraphMachine.h"
#include "game/contracts/conversation/IConversation.h"

namespace Marovane::Conversations {

/// Runs a conversation's graph on an object that was made for it.
class FlowMachineConversationRunner {
public:
    FlowMachineConversationRunner(GameObject& anchor, const ConversationTrigger& trigger);

    /// Fires the trigger's event with the conversation as its argument. If the graph lacks that event, or one
    /// of its flows fails, the conversation is aborted.
    void Run(const std::shared_ptr<IAbortableConversation>& conversation) const;

    /// Stops the graph at once, and destroys the anchor.
    void Destroy() const;

private:
    Handle<ScriptMachine> machine;
    std::string eventName;
};

} // namespace Marovane::Conversations
