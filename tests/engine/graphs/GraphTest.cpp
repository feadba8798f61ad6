/*
 * Runs small graphs written in YAML and compares the words they note, in order, with an expected
 * string. Script graphs and state graphs go onto one object, where raised events start flows and
 * steps of the clock resume those that wait. Their expressions call C++ functions bound by the
 * fixture, and the bound Note adds to a diary shared by the whole test. Taking the diary's text
 * empties it, so a check sees only what was noted since the last one.
 */
#include "engine/graphs/GraphBindings.h"
#include "engine/graphs/GraphMachine.h"
#include "engine/graphs/RegisterTypes.h"
#include "engine/graphs/StateGraph.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

struct Diary {
    std::string text;
};

void Note(const std::string& entry) {
    Global<Diary>().text += entry + ' ';
}

/// Notes its clean-up, and sets its output before each pass.
class CountUnit final : public Unit {
public:
    void Define(UnitPorts& ports) override {
        ports.Input("times", times);
        ports.Output("index", index);
        ports.Output("each pass", body);
    }

    Routine Run(GraphFlow& flow) const override {
        // A shared_ptr calls its deleter even for a null pointer, so this notes "tidied" whenever
        // the coroutine's frame goes, whether the loop has finished or the flow was stopped at a
        // wait.
        const std::shared_ptr<void> cleanUp(nullptr, [](void*) { Note("tidied"); });
        for (int i = 0; i < times.Get(flow); ++i) {
            // Set before the trigger, because the body reads the index as it runs.
            index.Set(flow, i);
            co_await flow.Trigger(body);
        }
    }

private:
    ValueInput<int> times{2};
    ValueOutput<int> index;
    ControlOutput body;
};

class Graphs : public EngineTest {
protected:
    Graphs() {
        RegisterGraphTypes(Types());
        Types().Add<CountUnit>();

        GraphBindings& bindings = Global<GraphBindings>();
        bindings.AddType<GameObject>();
        bindings.AddFunction("Note", Note);
        bindings.AddFunction("Note", [](bool value) { Note(value ? "yes" : "no"); });
        bindings.AddFunction("Note", [](float value) { Note(fmt::to_string(value)); });
        bindings.AddFunction("Test.Fail", []() -> bool { throw std::runtime_error("spilt"); });
        bindings.AddFunction("Test.Halve", [](int whole, int& half) { half = whole / 2; });
        bindings.AddMember("Name", &GameObject::Name);
        bindings.AddMember("SetActive", &GameObject::SetActive);
        bindings.AddMember("Raise",
                           [](GameObject& target, std::string name) { TriggerCustomEvent(target, name); });
        bindings.AddMember("Title", [](const ScriptGraph& graph) { return graph.Name(); });

        // Fills the Self that the graphs declare under "given", before a machine is added.
        object.AddComponent<GraphVariables>().values.Set("Self", GraphValue::Of(Handle(&object)));
    }

    ScriptMachine& RunScript(const std::string& events) {
        const auto graph = LoadYaml<ScriptGraph>("!ScriptGraph\ngiven: {Self: GameObject}\n"
                                                 "variables: {Total: int, Other: GameObject}\nevents:\n" +
                                                 events);
        return object.AddComponent<ScriptMachine>([&](ScriptMachine& machine) { machine.graph = graph; });
    }

    StateGraphMachine& RunStates(const std::string& yaml) {
        const auto graph = LoadYaml<StateGraph>("!StateGraph\ngiven: {Self: GameObject}\n" + yaml);
        return object.AddComponent<StateGraphMachine>(
            [&](StateGraphMachine& machine) { machine.graph = graph; });
    }

    void Raise(std::string_view event, std::initializer_list<GraphValue> arguments = {}) {
        TriggerCustomEvent(object, event, arguments);
    }

    static std::string Noted() { return std::exchange(Global<Diary>().text, {}); }

    // Initialised before the constructor's body runs, though declared below it, so the body can
    // already add components to it.
    GameObject& object = GameObject::Create("Stage");
};

TEST_F(Graphs, ExpressionsFollowPrecedenceAndConvert) {
    Assets::AddYaml("plays/Short", "!ScriptGraph {events: ~}");
    // Test.Fail throws if called, so those rows pass only when the left side settles the answer.
    // "true or false and false" is yes only if "and" binds tighter.
    const std::pair<const char*, const char*> cases[] = {
        {"1 + 2 * 3 - 4 - -1", "4 "},
        {"(1 + 2) * 0.5", "1.5 "},
        {"2 == 2.0 and 1 < 2 and not 2 <= 1", "yes "},
        {"true or Test.Fail()", "yes "},
        {"false and Test.Fail()", "no "},
        {"true or false and false", "yes "},
        {"IsNull(Other) and Other == none and Self != none", "yes "},
        {"Self.Name == 'Stage'", "yes "},
        {"@plays/Short.Title", "Short "},
        {"Distance(Vec3(3, 0, 0), Vec3(0, 4, 0))", "5 "},
        {"Total", "0 "},
    };
    for (const auto& [expression, expected] : cases) {
        ScriptMachine& machine = RunScript(fmt::format("  go: $Note({})", expression));
        Raise("go");
        EXPECT_EQ(Noted(), expected) << expression;
        // Otherwise the machine of an earlier row would answer the next "go" as well.
        machine.DestroyNow();
    }
}

TEST_F(Graphs, EachFiringHasItsOwnVariablesAndBranchesRunToTheirEnd) {
    RunScript(R"(
  go(int start):
    - $Test.Halve(start, out half)
    - Count:
      index: pass
      each pass:
        - $Note(half + pass)
        - WaitForSeconds: 0
    - $Total = Total + half
    - If: $Total > 10
      then: $Note('late')
      else: $Note('early')
)");
    // The firings overlap, each with its own half (10 and 20) and pass, while Total is shared. The
    // first brings Total to 10, which is not above 10, so "early"; the second brings it to 30, so
    // "late".
    Raise("go", {GraphValue::Of(20)});
    Raise("go", {GraphValue::Of(40)});
    Raise("unheard");
    EXPECT_EQ(Noted(), "10 20 ");
    Step();
    EXPECT_EQ(Noted(), "11 21 ");
    Step();
    EXPECT_EQ(Noted(), "tidied early tidied late ");
}

TEST_F(Graphs, WaitUntilTestsAtOnceAndEventsArriveInsideAFlow) {
    RunScript(R"(
  go:
    - WaitUntil: true
    - $Self.Raise('inner')
    - $Note('outer')
    - WaitUntil: $Total == 2
    - $Note('twice')
  inner: [$Note('inner'), $Total = Total + 1]
)");
    Raise("go");
    // Total is 1 after the first inner event, so however many steps pass, the flow goes on waiting
    // until another raises it to 2.
    Step(3);
    EXPECT_EQ(Noted(), "inner outer ");
    Raise("inner");
    Step();
    EXPECT_EQ(Noted(), "inner twice ");
}

TEST_F(Graphs, AWaitDeepInBranchesResumesInOrderWithItsOwnVariables) {
    RunScript(R"(
  go(int number):
    - If: $number > 0
      then:
        - {If: $number > 1, then: [WaitForSeconds: 0, $Note('inner')]}
        - $Note('outer')
    - $Note(number == 2)
)");
    for (const int number : {1, 2, 0}) {
        // Gone before the steps below, so the flow for 2, resumed from inside two branches, must
        // hold its own number to note "yes".
        const GraphValue argument = GraphValue::Of(number);
        TriggerCustomEvent(object, "go", {&argument, 1});
    }
    Step(2);
    EXPECT_EQ(Noted(), "outer no no inner outer yes ");
}

TEST_F(Graphs, AFlowThatSwitchesItsMachineOffRunsOnToItsNextWaitOnly) {
    RunScript(R"(
  go:
    - Count:
      each pass: [WaitForSeconds: 0, $Self.SetActive(false), $Note('still')]
)");
    Raise("go");
    Step();
    // Raised while the object is inactive, so it starts nothing, and switching the object on again
    // does not revive the flow that was stopped.
    Raise("go");
    object.SetActive(true);
    Step(3);
    EXPECT_EQ(Noted(), "still tidied ");
}

TEST_F(Graphs, AnExceptionOrAnEndlessLoopEndsThatFlowAlone) {
    int failures = 0;
    RunScript(R"(
  calm: [WaitForSeconds: 0.1, $Note('calm')]
  throws: [WaitUntil: $Test.Fail(), $Note('never')]
  spins: [{While: true, do: $Total = Total + 1}, $Note('never')]
  recurses: $Self.Raise('recurses')
)")
        .onFlowFailed.Add([&] { ++failures; });

    // The calm flow is already waiting when the other three fail, and it must still finish. A
    // whole chain of recursive events counts as one failure.
    for (const char* event : {"calm", "throws", "spins", "recurses"})
        Raise(event);
    StepSeconds(0.2);

    EXPECT_EQ(Noted(), "calm ");
    EXPECT_EQ(failures, 3);
    EXPECT_THAT(log.Take(LogLevel::Error), ElementsAre(HasSubstr(":7: WaitUntil: spilt"),
                                                       HasSubstr(":8: While: the graph loops without"),
                                                       HasSubstr(":9: flows start each other")));
}

TEST_F(Graphs, AChangeOfStateStopsFlowsThenExitsThenEnters) {
    StateGraphMachine& machine = RunStates(R"(
start: Awake
always:
  OnEnterState: $Note('on')
  OnExitState: $Note('off')
  bell: [GoToState: Asleep, $Note('never')]
states:
  Awake:
    OnEnterState: [$Note('awake'), {Count: 1, each pass: [WaitForSeconds: 1, $Note('never')]}]
    OnExitState: [$Note('yawn'), WaitForSeconds: 0, $Note('never')]
    bell: $Note('never')
  Asleep:
    OnEnterState: $Note('asleep')
    OnExitState: [$Note('stir'), GoToState: Asleep]
    bell: $Note('never')
)");
    EXPECT_EQ(Noted(), "on awake ");

    // The bell under "always" changes the state, which drops the rest of its own flow and Awake's
    // bell. Awake's count is stopped first ("tidied"), then its exit runs as far as its wait
    // ("yawn"), then Asleep is entered.
    Raise("bell");
    // Longer than the one-second wait in Awake, so a flow that had survived the change would note
    // "never".
    StepSeconds(2);
    EXPECT_EQ(Noted(), "tidied yawn asleep ");
    EXPECT_EQ(machine.CurrentState(), "Asleep");

    // Switching off exits the state before the "always" part, and the GoToState inside that exit
    // has no effect. Switching on begins again from Awake, not Asleep.
    object.SetActive(false);
    Raise("bell");
    object.SetActive(true);
    EXPECT_EQ(Noted(), "stir off on awake ");
}

TEST_F(Graphs, StatesThatHandOverForEverAreStopped) {
    RunStates("start: A\nstates: {A: {OnEnterState: {GoToState: B}}, B: {OnEnterState: {GoToState: A}}}");
    // A and B enter each other without a wait, so RunStates returns only because the machine
    // breaks the chain, with a single error.
    EXPECT_EQ(log.Take(LogLevel::Error, "without ever waiting"), 1);
}

TEST_F(Graphs, AMistakeIsReportedWithItsLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"Whilst: true", "the nearest is 'While'"},
        {"{If: true, than: []}", "the nearest is 'then'"},
        {"If", "needs 'condition'"},
        {"If: $Totl > 1", "the nearest is 'Total'"},
        {"If: $Total", "expected bool, not int"},
        {"If: $Note(1)", "answers nothing"},
        {"$Totl = 1", "the nearest is 'Total'"},
        {"$let Total = 'many'", "already holds int"},
        {"$Test.Halv(2, out half)", "the nearest is 'Test.Halve'"},
        {"$Test.Halve(2, 1)", "takes (int, out int), not (int, int)"},
        {"$Total.Name", "takes (GameObject), not (int)"},
        {"$Note(@Nowhere)", "unknown asset"},
        {"$Note(1", "expected ')' after '$Note(1'"},
        {"GoToState: Bed", "unknown state"},
    };
    for (const auto& [step, complaint] : cases) {
        EXPECT_THAT([&] { RunScript(fmt::format("  go:\n    - {}", step)); },
                    testing::ThrowsMessage<DataError>(AllOf(HasSubstr(":6:"), HasSubstr(complaint))))
            << step;
    }
}

} // namespace
} // namespace Engine
