/*
 * Runs the steps of one event firing. Start first takes them by plain calls in RunAhead, and only
 * if a step might wait does it start a routine for the remainders. Exceptions gain the place of
 * their step on the way up and end in ReportFailure. Stopping is checked between steps, because a
 * flow can be stopped by a step it is running.
 */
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

/// Call it while an exception is being handled.
[[noreturn]] void RethrowFrom(const ControlOutput::Step& step) {
    // Rethrowing sorts the current exception by type. A StepError passes unchanged, so with nested
    // steps the innermost place is the one reported.
    try {
        throw;
    } catch (const StepError&) {
        throw;
    } catch (const std::exception& error) {
        throw StepError(fmt::format("{}: {}", step.place, error.what()));
    }
}

// Held as a Global, so the depth counts nested starts across machines.
struct FlowNesting {
    int depth = 0;
};

} // namespace

GraphFlow::GraphFlow(GraphMachine& machine) : machine(&machine) {}

void GraphFlow::Start(const std::shared_ptr<GraphFlow>& flow, const ControlOutput& steps) {
    int& depth = Global<FlowNesting>().depth;
    // Depth starts at 0, so 32 flows may be nested and the 33rd is refused. An empty output
    // passes, which also keeps front() below valid.
    if (depth >= maxNestedFlows && !steps.steps.empty()) {
        Log::Error("{}: flows start each other without ever waiting", steps.steps.front().place);
        return flow->machine->onFlowFailed.RaiseGuarded();
    }

    ++depth;
    try {
        // RunAhead also answers true when the flow was stopped midway; no routine is wanted in
        // either case.
        if (!flow->RunAhead(steps) && !flow->isStopped)
            flow->routine = Routines::Start(*flow, RunRemainders(flow));
    } catch (...) {
        flow->ReportFailure();
    }
    --depth;

    // If Stop was called during the start above, `routine` had not been assigned yet, so the
    // handle has to be stopped here.
    if (flow->isStopped)
        flow->routine.Stop();
}

bool GraphFlow::RunAhead(const ControlOutput& output) {
    for (std::size_t i = 0; i < output.steps.size() && !isStopped; ++i) {
        const auto* unit = dynamic_cast<const BranchUnit*>(output.steps[i].unit.get());
        if (!unit) {
            // This step has not run yet, so the remainder begins with it.
            remainders.push_back({&output, i});
            return false;
        }

        try {
            if (!RunAhead(unit->Choose(*this))) {
                // The branch has already chosen, so the outer output resumes after it. With steps
                // A, branch, C and a chosen output that waits at its first step, the remainders
                // are {chosen, 0} and then {outer, 2}.
                remainders.push_back({&output, i + 1});
                return false;
            }
        } catch (...) {
            RethrowFrom(output.steps[i]);
        }
    }
    return true;
}

// Taking the pointer by value keeps the flow alive in the coroutine's frame until the routine
// ends.
Routine GraphFlow::RunRemainders(std::shared_ptr<GraphFlow> flow) {
    try {
        for (const Remainder& remainder : flow->remainders)
            co_await flow->Trigger(*remainder.output, remainder.firstStep);
    } catch (...) {
        flow->ReportFailure();
    }
}

void GraphFlow::ReportFailure() {
    Log::Exception();
    if (machine)
        machine->onFlowFailed.RaiseGuarded();
}

bool GraphFlow::TryReset() {
    // The remainders are not emptied after a routine, so a flow that needed one is not reused.
    if (!Life().IsAlive() || !remainders.empty())
        return false;

    variables.Clear();
    return true;
}

Routine GraphFlow::Trigger(const ControlOutput& output, std::size_t firstStep) {
    CountTrigger();
    // firstStep may equal the number of steps, when a branch came last; the span is then empty.
    for (const ControlOutput::Step& step : std::span(output.steps).subspan(firstStep)) {
        try {
            co_await step.unit->Run(*this);
        } catch (...) {
            RethrowFrom(step);
        }

        // Returning would let the unit above go on; a stopped flow is not resumed from a wait.
        if (isStopped)
            co_await NextFrame();
    }
}

void GraphFlow::CountTrigger() {
    // The count starts again at the first trigger of a new frame. Within one frame the 10,001st
    // trigger throws.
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

    // Writing does not check the type, so a value of another type is caught here, at the read.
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
