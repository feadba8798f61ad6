/*
 * Delivers events to script graphs and moves a state machine between its states. An ActiveGraph
 * matches an event to its listeners, starts a flow for each and ends those flows when it is
 * closed. Steps run inside these calls and may switch states or disable the machine, so the
 * methods hold local copies of shared pointers and update their members before running any steps.
 */
#include "engine/graphs/GraphMachine.h"

#include "engine/graphs/StateGraph.h"

namespace Engine {

class GraphMachine::ActiveGraph {
public:
    explicit ActiveGraph(Ref<ScriptGraph> graph) : graph(std::move(graph)) {}

    const Ref<ScriptGraph>& Graph() const { return graph; }

    void Deliver(GraphMachine& machine, std::string_view event, std::span<const GraphValue> arguments) {
        for (const ScriptGraph::Listener& listener : graph->Listeners()) {
            // Checked again for each listener, as a flow started by an earlier one may have closed
            // this graph.
            if (!isClosed && listener.event == event)
                Start(machine, listener, arguments);
        }
    }

    /// It hears nothing more, and each of its flows is ended in the given way.
    void Close(void (GraphFlow::*end)()) {
        isClosed = true;
        // The list is taken out first, so whatever ending a flow sets off cannot change the list
        // being walked.
        for (const std::weak_ptr<GraphFlow>& entry : std::exchange(flows, {})) {
            if (const auto flow = entry.lock())
                std::invoke(end, *flow);
        }
    }

private:
    void Start(GraphMachine& machine, const ScriptGraph::Listener& listener,
               std::span<const GraphValue> arguments) {
        // The spare is taken out while in use, so an event fired from within its steps gets a flow
        // of its own.
        const auto flow = spare ? std::exchange(spare, nullptr) : CreateFlow(machine);
        // Surplus arguments are dropped. A listener with two arguments, given one, reads the
        // second as its type's default.
        for (std::size_t i = 0; i < std::min(arguments.size(), listener.arguments.size()); ++i)
            flow->Write(listener.arguments[i], arguments[i]);

        GraphFlow::Start(flow, listener.steps);
        if (flow->TryReset())
            spare = flow;
    }

    std::shared_ptr<GraphFlow> CreateFlow(GraphMachine& machine) {
        auto flow = std::make_shared<GraphFlow>(machine);
        // The entries are weak, so finished flows leave expired ones behind; they are swept out
        // before another is added.
        std::erase_if(flows, [](const auto& entry) { return entry.expired(); });
        flows.push_back(flow);
        return flow;
    }

    Ref<ScriptGraph> graph;
    std::vector<std::weak_ptr<GraphFlow>> flows;
    std::shared_ptr<GraphFlow> spare; ///< Serves every event that is answered without waiting.
    bool isClosed = false;
};

std::shared_ptr<GraphMachine::ActiveGraph> GraphMachine::Activate(Ref<ScriptGraph> graph) {
    return graph ? std::make_shared<ActiveGraph>(std::move(graph)) : nullptr;
}

void TriggerCustomEvent(GameObject& object, std::string_view event, std::span<const GraphValue> arguments) {
    // By index, since a flow may add components.
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        if (auto* machine = dynamic_cast<GraphMachine*>(object.Components()[i]))
            machine->Deliver(event, arguments);
    }
}

void ScriptMachine::Describe(TypeBuilder<ScriptMachine>& type) {
    type.Field("graph", &ScriptMachine::graph).Shorthand();
}

void ScriptMachine::Deliver(std::string_view event, std::span<const GraphValue> arguments) {
    // The copy keeps the graph alive if a step disables this machine during delivery.
    if (const auto listening = active)
        listening->Deliver(*this, event, arguments);
}

void ScriptMachine::OnEnable() {
    active = Activate(graph);
}

void ScriptMachine::OnDisable() {
    if (const auto closing = std::exchange(active, nullptr))
        closing->Close(&GraphFlow::Abandon);
}

void StateGraphMachine::Describe(TypeBuilder<StateGraphMachine>& type) {
    type.Field("graph", &StateGraphMachine::graph).Shorthand();
}

void StateGraphMachine::Deliver(std::string_view event, std::span<const GraphValue> arguments) {
    // The list copies both pointers before delivery starts. If the always-active graph moves from
    // state A to B, the loop still goes on to A, which is closed by then and hears nothing.
    for (const auto& listening : {always, state}) {
        if (listening)
            listening->Deliver(*this, event, arguments);
    }
}

void StateGraphMachine::GoToState(const std::string& name) {
    if (!always || isLeaving)
        return;

    // Looked up before leaving, so if the lookup throws, the current state stays as it was.
    const ScriptGraph& next = graph->State(name);
    Exit(state);

    // Leaving may have switched the machine off.
    if (always) {
        // Set before entering, so the entry steps see the new name, and a further switch made by
        // them is not overwritten afterwards.
        stateName = name;
        Enter(state, next);
    }
}

void StateGraphMachine::OnEnable() {
    if (!graph)
        return;

    Enter(always, graph->Always());
    // The entry steps of the always-active graph may already have chosen a state, which then
    // stands in place of the start state.
    if (!state)
        GoToState(graph->StartState());
}

void StateGraphMachine::OnDisable() {
    Exit(state);
    Exit(always);
    stateName.clear();
}

void StateGraphMachine::Enter(std::shared_ptr<ActiveGraph>& slot, const ScriptGraph& script) {
    const auto entered = Activate(Ref<ScriptGraph>(graph, &script));
    // The slot is filled before delivery so that entry steps can leave this state again; `entered`
    // keeps the graph alive if they do.
    slot = entered;
    entered->Deliver(*this, "OnEnterState", {});
}

void StateGraphMachine::Exit(std::shared_ptr<ActiveGraph>& slot) {
    // Emptying the slot first makes a nested exit of the same slot do nothing.
    const auto left = std::exchange(slot, nullptr);
    if (!left)
        return;

    // The old value is put back at the end, because exit steps may disable the machine and so nest
    // another exit inside this one.
    const bool wasLeaving = std::exchange(isLeaving, true);
    left->Close(&GraphFlow::Stop);

    // The closed graph hears nothing more, so a fresh one delivers the exit event. Closing that
    // one at once ends any flow that began to wait.
    ActiveGraph farewell(left->Graph());
    farewell.Deliver(*this, "OnExitState", {});
    farewell.Close(&GraphFlow::Stop);
    isLeaving = wasLeaving;
}

} // namespace Engine
