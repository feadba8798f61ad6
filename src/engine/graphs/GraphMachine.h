#pragma once

#include "engine/graphs/GraphValue.h"
#include "engine/scene/GameObject.h"

namespace Engine {

class GraphFlow;
class ScriptGraph;
class StateGraph;

/// What code hands to the graphs on this object, which list it under `given`.
class GraphVariables final : public Component {
public:
    VariableTable values;
};

/// Runs a graph while it is enabled. Disabling it stops the graph's flows.
class GraphMachine : public Component {
public:
    /// Starts a flow for each active listener of that name, inside this call.
    virtual void Deliver(std::string_view event, std::span<const GraphValue> arguments) = 0;

    /// A flow has ended on an exception, which has been logged.
    Event<> onFlowFailed;
    VariableTable variables;

protected:
    /// One script graph, for as long as it hears events.
    class ActiveGraph;

    static std::shared_ptr<ActiveGraph> Activate(Ref<ScriptGraph> graph);
};

/// Delivers a custom event to every enabled machine on the object. A name that nothing hears does nothing.
void TriggerCustomEvent(GameObject& object, std::string_view event,
                        std::span<const GraphValue> arguments = {});

class ScriptMachine final : public GraphMachine {
public:
    Ref<ScriptGraph> graph; ///< Taken up at each enabling.

    void Deliver(std::string_view event, std::span<const GraphValue> arguments) override;

    static void Describe(TypeBuilder<ScriptMachine>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<ActiveGraph> active;
};

/// Enabling enters the graph that is always active and then the start state; disabling exits both.
/// A graph hears "OnEnterState" and "OnExitState", and the second cannot wait.
class StateGraphMachine final : public GraphMachine {
public:
    Ref<StateGraph> graph; ///< Taken up at each enabling.

    /// Empty while it is disabled.
    const std::string& CurrentState() const { return stateName; }

    /// Stops the current state's flows, exits it and enters the other. An event that is being delivered does
    /// not reach the new state. Nothing happens while the machine is disabled or a state is being left.
    void GoToState(const std::string& name);

    void Deliver(std::string_view event, std::span<const GraphValue> arguments) override;

    static void Describe(TypeBuilder<StateGraphMachine>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Enter(std::shared_ptr<ActiveGraph>& slot, const ScriptGraph& script);
    void Exit(std::shared_ptr<ActiveGraph>& slot);

    std::shared_ptr<ActiveGraph> always;
    std::shared_ptr<ActiveGraph> state;
    std::string stateName;
    bool isLeaving = false;
};

} // namespace Engine
