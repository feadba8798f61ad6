/*
 * Covers the value holders and the XML round trip. The state machine is observed through a shared
 * string that its states write to, the observable through a list its listener fills, and Postcard
 * is the record that is written to a file and read back.
 */
#include "engine/base/Text.h"
#include "framework/core/io/XmlUtil.h"
#include "framework/core/values/GenericStateMachine.h"
#include "framework/core/values/ObservableValue.h"
#include "framework/core/values/StateStackValue.h"
#include "support/EngineTest.h"

namespace Tolvex {
namespace {

using testing::ElementsAre;

struct TracedState : IMachineState {
    TracedState(std::string name, std::string& trace) : name(std::move(name)), trace(trace) {}

    void Enter() override { trace += "+" + name; }
    void Exit() override { trace += "-" + name; }
    // Returning false ends the state, so each one runs for a single update.
    bool Update() override {
        trace += name;
        return false;
    }

    std::string name;
    // Held by reference, so the string must outlive the state; the test declares it before the
    // machine for that reason.
    std::string& trace;
};

struct Postcard {
    std::string greeting;
    int stamps = 1;
    Vec3 place{0.0f};

    bool operator==(const Postcard&) const = default;

    // Only the fields named here are known to the XML reader and writer.
    static void Describe(TypeBuilder<Postcard>& type) {
        type.Field("greeting", &Postcard::greeting);
        type.Field("stamps", &Postcard::stamps);
        type.Field("place", &Postcard::place);
    }
};

} // namespace

TEST(ObservableValue, StoresEveryValueButAnnouncesOnlyWhatItsConditionAllows) {
    ObservableInt best(3, [](int previous, int next) { return next > previous; });
    std::vector<int> heard;
    best.onChange.Add([&](int value) { heard.push_back(value); });

    best.SetValue(5);
    best.SetValue(3);
    ++best;
    best.StealthSetValue(7);
    best.AlertAll();

    // 5 beats 3 and is announced. 3 is stored in silence, so the increment gives 4, which beats 3
    // and is heard. 7 is set silently and heard only through AlertAll.
    EXPECT_THAT(heard, ElementsAre(5, 4, 7));
}

TEST(StateStackValue, RestoresEarlierValuesAndRefusesToRunOverEitherEnd) {
    StateStackInt stack;
    for (int value = 1; value <= 49; ++value)
        stack.Push(value);
    EXPECT_THROW(stack.Push(50), std::out_of_range);

    // The refused push left 49 on top, so one pop gives 48.
    stack.Pop();
    EXPECT_EQ(stack.Value(), 48);

    stack.Clear();
    EXPECT_THROW(stack.Pop(), std::out_of_range);
    // The starting value 0 lies under everything pushed and cannot be popped.
    EXPECT_EQ(stack.Value(), 0);
}

TEST(GenericStateMachine, RunsTheTopStateAndNeverEntersTheBase) {
    std::string trace;
    GenericStateMachine machine(std::make_shared<TracedState>("a", trace));
    machine.Push(std::make_shared<TracedState>("b", trace));

    for (int frame = 0; frame < 3; ++frame)
        machine.Update();

    // b is entered, runs and is left; then a runs and is left without ever having been entered.
    EXPECT_EQ(trace, "+bb-ba-a");
}

using XmlUtilTest = EngineTest;

TEST_F(XmlUtilTest, ARecordSurvivesItsFileAndABrokenFileIsDeleted) {
    const Path file = userFolder.path / "Postcard.xml";
    EXPECT_EQ(XmlUtil::ReadXmlFromFile<Postcard>(file), std::nullopt);

    // The ampersand and angle brackets have meaning in XML, so they come back only if they are
    // escaped.
    const Postcard card{"Sun & <rain>", 3, {1.0f, 2.5f, -3.0f}};
    XmlUtil::WriteXmlToFile(file, card);
    EXPECT_EQ(XmlUtil::ReadXmlFromFile<Postcard>(file), card);

    // Not XML, a wrong root element, and a vector with two numbers where three are needed.
    for (const char* broken : {"no XML", "<Letter/>", "<Postcard><place>(1,2)</place></Postcard>"}) {
        // Written anew in each round, because the read before it deleted the file.
        ASSERT_FALSE(Files().WriteAll(file, AsBytes(broken)));
        EXPECT_EQ(XmlUtil::ReadXmlFromFileDeleteInvalid<Postcard>(file), std::nullopt) << broken;
        EXPECT_FALSE(Files().Exists(file)) << broken;
    }
}

} // namespace Tolvex
