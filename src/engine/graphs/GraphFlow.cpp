#include "engine/graphs/GraphFlow.h"

#include "engine/base/Global.h"
#include "engine/base/Time.h"
#include "engine/graphs/GraphMachine.h"
#include "engine/graphs/Unit.h"

namespace Engine {
namespace {

// Far beyond what an honest graph does between two waits.
constexpr int maxTriggersInFrame = 10'000;
constexpr int maxNestedFlows = 32;

/// An error that already says which step it came from.
class StepError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct FlowNesting {
    int depth = 0;
};

} // namespace

GraphFlow::GraphFlow(GraphMachine& machine) : machine(&machine) {}

void GraphFlow::Start(const std::shared_ptr<GraphFlow>& flow, const ControlOutput& steps) {
    int& depth = Global<FlowNesting>().depth;
    if (depth >= maxNestedFlows && !steps.steps.empty()) {
        Log::Error("{}: flows start each other without ever waiting", steps.steps.front().place);
        return flow->machine->onFlowFailed.RaiseGuarded();
    }

    ++depth;
    flow->routine = Routines::Start(*flow, Run(flow, &steps));
    --depth;

    if (flow->isStopped)
        flow->routine.Stop();
}

Routine GraphFlow::Run(std::shared_ptr<GraphFlow> flow, const ControlOutput* steps) {
    try {
        co_await flow->Trigger(*steps);
    } catch (...) {
        Log::Exception();
        if (flow->machine)
            flow->machine->onFlowFailed.Raise();
    }
}

Routine GraphFlow::Trigger(const ControlOutput& output) {
    CountTrigger();
    for (const ControlOutput::Step& step : output.steps) {
        try {
            co_await step.unit->Run(*this);
        } catch (const StepError&) {
            throw;
        } catch (const std::exception& error) {
            throw StepError(fmt::format("{}: {}", step.place, error.what()));
        }

        // Returning would let the unit above go on; a stopped flow is not resumed from a wait.
        if (isStopped)
            co_await NextFrame();
    }
}

void GraphFlow::CountTrigger() {
    if (std::exchange(countedFrame, Time::FrameCount()) != Time::FrameCount())
        triggersThisFrame = 0;
    if (++triggersThisFrame > maxTriggersInFrame)
        throw std::runtime_error("the graph loops without ever waiting");
}

void GraphFlow::Stop() {
    isStopped = true;
    Expire();
    routine.Stop();
}

GraphMachine& GraphFlow::Machine() const {
    return *machine;
}

GraphValue GraphFlow::Read(const VariableDeclaration& variable) {
    const GraphValue* value = TableOf(variable.kind).Find(variable.name);
    if (!value)
        return variable.type->makeDefault();

    value->RequireType(*variable.type);
    return *value;
}

void GraphFlow::Write(const VariableDeclaration& variable, const GraphValue& value) {
    TableOf(variable.kind).Set(variable.name, value);
}

VariableTable& GraphFlow::TableOf(VariableKind kind) {
    if (kind == VariableKind::Object)
        return machine->Owner().RequireComponent<GraphVariables>().values;
    return kind == VariableKind::Graph ? machine->variables : variables;
}

} // namespace Engine
