/*
 * Puts a script machine on an anchor object and starts a conversation in it by firing a custom
 * event. The constructor stores the machine and the event name that Run needs, and Destroy takes
 * the anchor down with everything on it.
 */
#include "game/conversation/running/FlowMachineConversationRunner.h"

#include "engine/graphs/ScriptGraph.h"

namespace Marovane::Conversations {

FlowMachineConversationRunner::FlowMachineConversationRunner(GameObject& anchor,
                                                             const ConversationTrigger& trigger)
    : eventName(trigger.customEventName) {
    anchor.AddComponent<GraphVariables>();
    machine = &anchor.AddComponent<ScriptMachine>([&](ScriptMachine& added) { added.graph = trigger.graph; });
}

void FlowMachineConversationRunner::Run(const std::shared_ptr<IAbortableConversation>& conversation) const {
    if (!machine->graph || !machine->graph->ListensTo(eventName)) {
        Log::Error("There is no conversation '{}' in the graph '{}'", eventName,
                   machine->graph ? machine->graph->Name() : "");
        return conversation->Abort();
    }

    // Added before the event fires, so that a failure in the first steps is heard too. The weak
    // pointer keeps this handler from prolonging the conversation's life.
    machine->onFlowFailed.Add([failed = std::weak_ptr(conversation)] {
        if (const auto running = failed.lock())
            running->Abort();
    });

    // Wrapped as the interface pointer, the type that FindConversation asks for.
    const GraphValue argument = GraphValue::Of<std::shared_ptr<IConversation>>(conversation);
    TriggerCustomEvent(machine->Owner(), eventName, {&argument, 1});
}

void FlowMachineConversationRunner::Destroy() const {
    if (!machine)
        return;

    machine->Owner().SetActive(false);
    machine->Owner().Destroy();
}

} // namespace Marovane::Conversations
