/*
 * Times a thousand idle state machines in one update loop, and ten thousand lookups through
 * Inject. Each benchmark wraps its work in a lambda, counts its allocations first and hands it to
 * Bench::Time last. The lookup is also held against the same calls made through a plain pointer,
 * so its ratio shows what Inject::Get adds.
 */
#include "Harness.h"
#include "game/contracts/DeclareAliases.h"
#include "game/contracts/quests/IQuestTracker.h"
#include "game/core/fsm/StockStates.h"
#include "game/core/fsm/StockTransitions.h"
#include "game/core/injection/Inject.h"

namespace Marovane {
namespace {

/// Four states in a ring, with two ways out of each and one from anywhere. None is ever taken.
FSMMachinePtr IdleMachine() {
    constexpr int stateCount = 4;
    FSMMachine::Builder builder = FSMMachine::Build();
    std::vector<FSMStatePtr> states;
    for (int i = 0; i < stateCount; ++i)
        states.push_back(builder.AddState<EmptyFSMState>());

    // Runs after all states are added, because a transition names the state that follows its own.
    for (int i = 0; i < stateCount; ++i) {
        // The remainder closes the ring: for the last state, (3 + 1) % 4 is 0, the first one.
        const FSMStatePtr& next = states[(i + 1) % stateCount];
        builder.AddTransition(std::make_shared<TriggerableTransition>(), states[i], next);
        builder.AddTransition([] { return false; }, states[i], next);
    }
    builder.AddTransition([] { return false; }, states.back());
    return builder.Finish();
}

void StateMachineUpdate(benchmark::State& state) {
    std::vector<FSMMachinePtr> machines;
    for (int i = 0; i < 1000; ++i)
        machines.emplace_back(IdleMachine())->Enable();

    // One call updates all the machines, so the reported figures are for a thousand of them and
    // not for one.
    const auto frame = [&] {
        for (const FSMMachinePtr& machine : machines)
            machine->Update(1.0f / 60.0f);
    };

    Bench::ReportAllocations(state, frame);
    Bench::Time(state, frame);
}

void InjectGet(benchmark::State& state) {
    constexpr int calls = 10'000;
    Bench::Stage stage;
    DeclareAliases();
    // The alias gets the address of this local, so it has to be cleared before the function
    // returns.
    DefaultQuestTracker provider;
    Inject::OverrideAlias<IQuestTracker>(&provider);

    const auto injected = [] {
        for (int i = 0; i < calls; ++i)
            benchmark::DoNotOptimize(Inject::Get<IQuestTracker>()->GetQuestState(QuestId(1)));
    };
    const auto plain = [&] {
        IQuestTracker* tracker = &provider;
        // Hides from the compiler where the pointer came from, so it cannot resolve the call in
        // the loop ahead of time.
        benchmark::DoNotOptimize(tracker);
        for (int i = 0; i < calls; ++i)
            benchmark::DoNotOptimize(tracker->GetQuestState(QuestId(1)));
    };

    Bench::ReportAllocations(state, injected);
    Bench::ReportRatio(state, injected, plain);
    Bench::Time(state, injected);
    Inject::ClearAlias<IQuestTracker>(&provider);
}

MAROVANE_BENCHMARK("Core/StateMachineUpdate", StateMachineUpdate);
MAROVANE_BENCHMARK("Core/InjectGet", InjectGet);

} // namespace
} // namespace Marovane
