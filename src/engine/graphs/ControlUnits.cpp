/*
 * Units that steer a flow through a graph: they branch, repeat, wait or change the state. Define
 * ties each unit's members to named ports, and Choose or Run later reads the inputs through the
 * flow, so that the units themselves keep nothing of a run.
 */
#include "engine/graphs/ControlUnits.h"

#include "engine/base/Text.h"
#include "engine/graphs/GraphMachine.h"

#include <algorithm>

namespace Engine {

void IfUnit::Define(UnitPorts& ports) {
    ports.RequiredInput("condition", condition);
    ports.Output("then", whenTrue);
    ports.Output("else", whenFalse);
}

const ControlOutput& IfUnit::Choose(GraphFlow& flow) const {
    return condition.Get(flow) ? whenTrue : whenFalse;
}

void WhileUnit::Define(UnitPorts& ports) {
    ports.RequiredInput("condition", condition);
    ports.Output("do", body);
}

Routine WhileUnit::Run(GraphFlow& flow) const {
    // The body is awaited, so the condition is read again only after a pass has ended. If it is
    // false at first, the body does not run at all.
    while (condition.Get(flow))
        co_await flow.Trigger(body);
}

void WaitForSecondsUnit::Define(UnitPorts& ports) {
    ports.RequiredInput("seconds", seconds);
}

Routine WaitForSecondsUnit::Run(GraphFlow& flow) const {
    co_await WaitSeconds{seconds.Get(flow)};
}

void WaitUntilUnit::Define(UnitPorts& ports) {
    ports.RequiredInput("condition", condition);
}

Routine WaitUntilUnit::Run(GraphFlow& flow) const {
    while (!condition.Get(flow))
        co_await NextFrame();
}

void GoToStateUnit::Describe(TypeBuilder<GoToStateUnit>& type) {
    type.Field("state", &GoToStateUnit::state).Required().Shorthand();
}

void GoToStateUnit::Define(UnitPorts& ports) {
    // A state that the scope does not list fails here, at definition, and not when a flow reaches
    // the unit.
    if (std::ranges::count(ports.scope.states, state) == 0)
        ports.step.Fail(DescribeUnknownName("state", state, ports.scope.states));
}

Routine GoToStateUnit::Run(GraphFlow& flow) const {
    // The cast is to a reference, so it throws std::bad_cast where the machine has no states.
    dynamic_cast<StateGraphMachine&>(flow.Machine()).GoToState(state);
    flow.Stop();
    co_return;
}

} // namespace Engine
