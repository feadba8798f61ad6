#include "Harness.h"
#include "engine/base/Time.h"
#include "engine/graphs/GraphMachine.h"
#include "engine/graphs/StateGraph.h"
#include "engine/scene/assets/Assets.h"

namespace Marovane {
namespace {

/// One flow waits for time, and one works out a condition in every frame.
constexpr const char* waitingGraph = R"(!StateGraph
variables: {Goal: Vec3, Script: ScriptGraph}
start: Idle
always:
  OnEnterState:
    - WaitForSeconds: 1000000
states:
  Idle:
    OnEnterState:
      - WaitUntil: $not IsNull(Script) or Distance(Goal, Vec3(3, 0, 4)) < 1
)";

void Waiting(benchmark::State& state) {
    const Bench::Stage stage;
    Assets::AddYaml("Waiting", waitingGraph);
    for (int i = 0; i < 100; ++i) {
        GameObject::Create("Brain").AddComponent<StateGraphMachine>(
            [](StateGraphMachine& machine) { machine.graph = Assets::Load<StateGraph>("Waiting"); });
    }

    // Without the rest of the frame, which would draw.
    const auto frame = [] {
        Time::BeginFrame(1.0 / 60.0);
        Routines::Step(Routines::Pass::Frame);
    };
    Bench::ReportAllocations(state, frame);
    Bench::Time(state, frame);
}

MAROVANE_BENCHMARK("Graphs/Waiting", Waiting);

} // namespace
} // namespace Marovane
