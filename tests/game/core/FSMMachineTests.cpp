/*
 * Drives the state machine with states that write each call into one string, so the order of
 * entering, leaving and updating can be compared as text. A builder gathers states and transitions
 * and Finish yields the machine, which has to be enabled before an update does anything. An update
 * follows transitions, updates the state it has reached, then follows transitions again. Later
 * tests use the same states inside composites and ask transitions directly, without a machine.
 */
#include "engine/base/Log.h"
#include "game/core/fsm/StockStates.h"
#include "game/core/fsm/StockTransitions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Marovane {
namespace {

using testing::ElementsAre;

/// Writes "+A" on entry, "-A" on exit, "~A" on update and "xA" when destroyed.
class TracedState : public IFSMState {
public:
    TracedState(std::string& trace, std::string name) : trace(trace), name(std::move(name)) {}

    // The default does nothing, so Note can call it unchecked; calling an empty std::function
    // would throw.
    std::function<void(char)> afterCall = [](char) {};

    void Enter() override { Note('+'); }
    void Exit() override { Note('-'); }
    void Update(float) override { Note('~'); }
    void Destroy() override { Note('x'); }
    std::string ToString() const override { return name; }

private:
    // The trace is written before the hook runs, so a hook or a condition it sets off already sees
    // this call.
    void Note(char call) {
        trace += call + name;
        afterCall(call);
    }

    std::string& trace;
    std::string name;
};

class FSM : public testing::Test {
protected:
    std::string TakeTrace() { return std::exchange(trace, {}); }

    // Declared ahead of the states, which keep a reference to it: members are built in order and
    // destroyed in reverse.
    std::string trace;
    FSMMachine::Builder builder = FSMMachine::Build();
    std::shared_ptr<TracedState> a = builder.AddState<TracedState>(trace, "A");
    std::shared_ptr<TracedState> b = builder.AddState<TracedState>(trace, "B");
    std::shared_ptr<TracedState> c = builder.AddState<TracedState>(trace, "C");
    FSMTransitionPtr always = std::make_shared<AlwaysTransition>();
    std::shared_ptr<TriggerableTransition> trigger = std::make_shared<TriggerableTransition>();
};

TEST_F(FSM, AnEndlessLoopStopsAfterEightPassesOnEachSideOfTheUpdate) {
    builder.AddTransition(always, a, b);
    builder.AddTransition(always, b, a);
    const FSMMachinePtr machine = builder.Finish();
    machine->Update(0.1f);
    EXPECT_EQ(machine->DumpState(), "None");

    machine->Enable();
    machine->Update(0.1f);

    // Eight moves are an even number, so the loop is back at A when it is cut off. That is why the
    // update between the two runs is A's.
    const std::string eightPasses = "-A+B-B+A-A+B-B+A-A+B-B+A-A+B-B+A";
    EXPECT_EQ(trace, "+A" + eightPasses + "~A" + eightPasses);
}

TEST_F(FSM, OwnTransitionsComeFirstAndAnAnyStateOneNeverLeadsToTheCurrentState) {
    int askedForC = 0;
    // The condition is true whenever asked, and counts the askings.
    builder.AddTransition([&] { return ++askedForC > 0; }, c);
    builder.AddTransition(trigger, a, b);
    builder.AddTransition(always, a, c);
    const FSMMachinePtr machine = builder.Finish();

    trigger->Set();
    machine->Enable();
    machine->Update(0.1f);

    // The trigger was added before the transition to C, so A goes to B. B has no transitions of
    // its own, so the any-state one is asked and leads to C. Once there it is passed over without
    // being asked, which keeps the count at 1.
    EXPECT_EQ(trace, "+A-A+B-B+C~C");
    EXPECT_EQ(askedForC, 1);
    EXPECT_FALSE(trigger->ShouldTransition());
}

TEST_F(FSM, AnAnyStateTransitionIsNeitherResetNorLogged) {
    builder.AddTransition(trigger, b);
    builder.AddTransition(always, c, a);
    builder.AddState(c, true);
    const FSMMachinePtr machine = builder.Finish(true);
    LogCapture log;

    trigger->Set();
    machine->Enable();
    machine->EvaluateTransitions();
    machine->Disable();

    // C goes to A by its own transition, which is logged, then A to B by the any-state one, which
    // is not. The trigger stays set, yet B is not entered again because it is already the current
    // state.
    EXPECT_TRUE(trigger->ShouldTransition());
    EXPECT_THAT(log.Take(LogLevel::Info),
                ElementsAre("Enable Enter: C", "Transition To: A", "Disable Exit: B"));
}

TEST_F(FSM, EnablingResumesOrRestartsAsConfigured) {
    // The machine stands in B when the trace is cleared, so expected holds only what the disabling
    // and second enabling do. With redundantIsReset off, enabling an enabled machine does nothing,
    // even if resetOnEnable is on. Enabling follows no transitions, so a restart stops at A.
    const struct {
        const char* name;
        bool resetOnEnable;
        bool redundantIsReset;
        bool disableFirst;
        const char* expected;
    } cases[] = {
        {"resumes", false, false, true, "-B+B"},
        {"restarts", true, false, true, "-B+A"},
        {"ignores a second enable", true, false, false, ""},
        {"re-enters on a second enable", false, true, false, "-B+B"},
        {"restarts on a second enable", true, true, false, "-B+A"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        builder.AddState(a, true);
        builder.AddTransition(always, a, b);
        const FSMMachinePtr machine = builder.Finish(test.resetOnEnable, test.redundantIsReset);
        machine->Enable();
        machine->Update(0.1f);
        TakeTrace();

        if (test.disableFirst)
            machine->Disable();
        machine->Enable();
        EXPECT_EQ(trace, test.expected);
    }
}

TEST_F(FSM, AStateMayDisableAndDropItsMachineFromAnyCall) {
    // Dropped on entry, B is left without an update. Dropped during its update, it is left once
    // and the move to C does not happen. Dropped while being left for C, it is not left twice and
    // C is never entered.
    const struct {
        char call;
        const char* expected;
    } cases[] = {{'+', "+A-A+B-B"}, {'~', "+A-A+B~B-B"}, {'-', "+A-A+B~B-B"}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.call);
        TakeTrace();
        builder.AddState(a, true);
        builder.AddTransition(always, a, b);
        // Reading the trace makes this true only right after B has been updated, so B is not left
        // before its update.
        builder.AddTransition([&] { return trace.ends_with("~B"); }, b, c);
        FSMMachinePtr machine = builder.Finish();
        b->afterCall = [&](char call) {
            if (call == test.call && machine)
                std::exchange(machine, nullptr)->Disable();
        };

        machine->Enable();
        machine->Update(0.1f);
        EXPECT_EQ(trace, test.expected);
    }
}

TEST_F(FSM, DestroyReachesOnlyAddedStatesAndExitsNothing) {
    // D is known only as the target of a transition, so it is entered and updated but gets no
    // Destroy. It is the current state at that moment, and still no "-D" is written.
    builder.AddTransition(always, a, std::make_shared<TracedState>(trace, "D"));
    const FSMMachinePtr machine = builder.Finish();
    machine->Enable();
    machine->Update(0.1f);
    machine->Destroy();

    EXPECT_EQ(trace, "+A-A+D~DxAxBxC");
}

TEST_F(FSM, ABidirectionalTransitionFollowsItsCondition) {
    bool isOn = true;
    // One condition serves both ways: true leads from A to B, false from B back to A. It is asked
    // anew in each update, so changing isOn is enough.
    builder.AddBidirectionalTransition([&] { return isOn; }, a, b);
    const FSMMachinePtr machine = builder.Finish();
    machine->Enable();
    machine->Update(0.1f);
    isOn = false;
    machine->Update(0.1f);

    EXPECT_EQ(trace, "+A-A+B~B-B+A~A");
}

TEST_F(FSM, MalformedInputIsReportedAndTheRestStillRuns) {
    LogCapture log;
    builder.AddState(FSMStatePtr());
    builder.AddTransition(FSMTransitionPtr(), a, b);
    builder.AddTransition(always, a, nullptr);
    builder.AddTransition(always, nullptr);
    // A missing source is warned of, yet the transition still works from any state: it alone can
    // account for the move from A to C, as the others lack a transition or a target.
    builder.AddTransition(always, nullptr, c);
    const FSMMachinePtr machine = builder.Finish();
    machine->Enable();
    machine->Update(0.1f);

    EXPECT_EQ(trace, "+A-A+C~C");
    EXPECT_EQ(log.Take(LogLevel::Warning).size(), 5u);
}

TEST_F(FSM, NestedAndComposedStatesRunInOrder) {
    builder.AddTransition(always, a, b);
    // The members are called in the order given, so the inner machine comes before C in each
    // phase. Leaving the composite disables that machine and entering it again resumes at B, hence
    // "+B+C" at the end. The empty state writes nothing.
    const auto composite = ComposeStates(std::make_shared<SubstateFSMState>(builder.Finish()), c,
                                         std::make_shared<EmptyFSMState>());

    composite->Enter();
    composite->Update(0.1f);
    composite->Exit();
    composite->Enter();

    EXPECT_EQ(trace, "+A+C-A+B~B~C-B-C+B+C");
    EXPECT_EQ(composite->ToString(), "[(B), C, EmptyFSMState]");
}

TEST_F(FSM, CombinedTransitionsAskAndResetEveryMember) {
    int asked = 0;
    const auto counted = std::make_shared<LambdaFSMTransition>([&] { return ++asked > 0; });

    // The trigger alone settles both answers, false here and true for the second, yet the counter
    // is asked each time and reaches 2. Stopping early would leave it lower.
    EXPECT_FALSE(AllPassesTransition({trigger, counted}).ShouldTransition());
    trigger->Set();
    AnyPassesTransition any({trigger, counted});
    EXPECT_TRUE(any.ShouldTransition());
    EXPECT_EQ(asked, 2);

    any.PassThrough();
    EXPECT_FALSE(trigger->ShouldTransition());

    // With no members, "all" holds and "any" does not.
    const std::vector<FSMTransitionPtr> none;
    EXPECT_TRUE(AllPassesTransition(none).ShouldTransition());
    EXPECT_FALSE(AnyPassesTransition(none).ShouldTransition());
}

} // namespace
} // namespace Marovane
