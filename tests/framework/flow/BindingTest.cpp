/*
 * Follows data from a MarketData field to the components bound to it. Open spawns a canvas from
 * YAML and puts a MarketUI over it; a test then changes fields and steps a frame, and each Probe
 * appends what it was called with to the data's own list of calls. CallsAfterStep takes that list,
 * so expectations cover just the calls since the last look. Later tests use MarketData without a
 * screen, and MutableList by itself.
 */
#include "framework/flow/InstantiatableUIBase.h"
#include "framework/flow/event_systems/ScrollRectChildEventInterceptor.h"
#include "support/AllocationCounter.h"
#include "support/UiTest.h"

namespace Tolvex::Flow {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

// Fields declared through the macros can be bound and reached by name. The plain members cannot,
// so a Probe can append to the calls without causing a change itself.
struct MarketData : FlowObject {
    int FLOW_FIELD(money, 5);
    bool FLOW_FIELD(isOpen);
    Stringable FLOW_FIELD(title);
    Ref<Asset> FLOW_FIELD(picture);
    Trigger<int> FLOW_FIELD(pulse);
    EventQueue<int> FLOW_FIELD(onBuy);
    std::vector<int> FLOW_FIELD(prices);
    std::vector<int> FLOW_READ_ONLY_FIELD(stock);
    SharedArray<int> FLOW_FIELD(options);
    int untracked = 0;

    std::vector<std::string> calls;
};

class MarketCanvas final : public InstantiatableCanvas<MarketData> {};

class MarketUI final : public InstantiatableUIBase {
public:
    explicit MarketUI(MarketCanvas& canvas) : InstantiatableUIBase(canvas) {}
};

/// Notes each call that it gets, with what it reads.
class Probe final : public FlowComponent {
public:
    using FlowComponent::Raise;

    FlowUpdateFlags UpdateFlags() const override { return flags; }

    // Lets YAML set these private fields; isGroup, groupIndex and allocationMode come with the
    // base, which must be described too.
    static void Describe(TypeBuilder<Probe>& type) {
        type.Base<FlowComponent>();
        type.Field("numbers", &Probe::numbers);
        type.Field("pulse", &Probe::pulse);
        type.Field("flags", &Probe::flags);
    }

    std::function<void()> onChanged;
    int updates = 0;

private:
    void OnInit() override { Note("init"); }
    void OnFlowUpdate() override { ++updates; }

    // The note is taken first, because the callback may destroy the screen and this component with
    // it.
    void OnChanged() override {
        Note("changed");
        if (onChanged)
            onChanged();
    }

    void Note(std::string call) {
        // A field bound to nothing reads as 0, which is why the Unbound probe notes "init 0".
        for (const SerializedFlowField& number : numbers)
            call += fmt::format(" {}", GetData<int>(number));
        // Without a bound trigger nothing is added; with a trigger that is not set, the note stays
        // a bare "changed".
        if (const auto* trigger = GetShared<Trigger<int>>(pulse)) {
            for (const int value : *trigger)
                call += fmt::format(" {}", value);
        }
        static_cast<MarketData&>(GetFlowObject()).calls.push_back(call);
    }

    std::vector<SerializedFlowField> numbers;
    SerializedFlowField pulse;
    FlowUpdateFlags flags = FlowUpdateFlags::All;
};

// "prices[]" stands for the element at the row's own index, so three prices give three rows. Tests
// that need an object before the list drop the opening bracket with substr(1).
const std::string priceList =
    R"([{name: List, rect: Fill, children: [{name: Row, rect: Fill, components: [
         !Probe {isGroup: true, allocationMode: DynamicallyAllocated, numbers: ["prices[]"]}]}]}])";

class Binding : public UiTest {
protected:
    // The types must be registered before any YAML names them.
    Binding() {
        Types().Add<MarketCanvas>();
        Types().Add<Probe>();
    }

    // The returned data lives in the canvas, so the reference is good only as long as the canvas
    // is.
    MarketData& Open(const std::string& children, const std::string& canvasFields = "{}") {
        GameObject& root = SpawnYaml(
            fmt::format("{{name: Market, template: ui/Screen, components: [!MarketCanvas {}], children: {}}}",
                        canvasFields, children));
        canvas = &root.RequireComponent<MarketCanvas>();
        screen = std::make_unique<MarketUI>(*canvas);
        return canvas->Data();
    }

    /// The calls since the last look, up to the end of one more frame.
    std::vector<std::string> CallsAfterStep() {
        Step();
        return std::exchange(canvas->Data().calls, {});
    }

    static std::size_t RowsShown() { return Find("List").GetComponentsInChildren<Probe>().size(); }

    Handle<MarketCanvas> canvas;
    std::unique_ptr<MarketUI> screen;
};

TEST_F(Binding, CallsOnlyWhatChangedAndOnlyAsTheFlagsAsk) {
    MarketData& data = Open(R"([{name: All, components: [!Probe {numbers: [money]}]},
                                {name: Init, components: [!Probe {numbers: [money], flags: Init}]},
                                {name: Update, components: [!Probe {numbers: [money], flags: Update}]},
                                {name: Unbound, components: [!Probe {numbers: [~]}]}])",
                            "{flowObject: {money: 7}}");
    // The canvas field 7 replaces the default 5 before the first call. Three probes answer, since
    // the one flagged Update gets no init.
    EXPECT_THAT(CallsAfterStep(), ElementsAre("init 7", "init 7", "init 0"));

    data.money = 8;
    EXPECT_THAT(CallsAfterStep(), ElementsAre("changed 8"));
    data.isOpen = true;
    EXPECT_THAT(CallsAfterStep(), IsEmpty());
    // Three frames have been stepped, and the probe flagged Init is not updated in any of them.
    EXPECT_EQ(Get<Probe>("Update").updates, 3);
    EXPECT_EQ(Get<Probe>("Init").updates, 0);
}

TEST_F(Binding, EveryPulseIsSeenEvenInConsecutiveFrames) {
    MarketData& data = Open("[{name: A, components: [!Probe {pulse: pulse}]}]");
    CallsAfterStep();

    data.pulse.Set(1);
    data.pulse.Set(2);
    // Two pulses within one frame arrive as one call that carries both values.
    EXPECT_THAT(CallsAfterStep(), ElementsAre("changed 1 2"));
    data.pulse.Set(3);
    data.pulse.Set(4);
    EXPECT_THAT(CallsAfterStep(), ElementsAre("changed 3 4"));
    // The clearing of the pulse counts as a change too: one more call without values, then
    // silence.
    EXPECT_THAT(CallsAfterStep(), ElementsAre("changed"));
    EXPECT_THAT(CallsAfterStep(), IsEmpty());
}

TEST_F(Binding, WhatHappenedWhileHiddenArrivesThroughOnInitAndQueuesWaitForTheOwner) {
    MarketData& data = Open("[{name: A, components: [!Probe {numbers: [money], pulse: pulse}]}]");
    Get<Probe>("A").Raise({"onBuy"}, 2);
    CallsAfterStep();

    screen->Hide();
    data.money = 9;
    data.pulse.Set(1);
    screen->Show();
    // A single init carries both the new number and the pulse sent while hidden; no "changed"
    // follows it.
    EXPECT_THAT(CallsAfterStep(), ElementsAre("init 9 1"));
    EXPECT_FALSE(data.pulse.IsSet());
    // Unlike the pulse, the queue still holds its value after several frames and a hide.
    EXPECT_EQ(data.onBuy.Last(), 2);
}

TEST_F(Binding, AListGrowsShrinksAndReusesItsItems) {
    MarketData& data = Open(priceList);
    EXPECT_THAT(CallsAfterStep(), IsEmpty());
    EXPECT_EQ(RowsShown(), 0u);

    data.prices = {10, 20, 30};
    // All new rows are initialised before the first of them is told of a change.
    EXPECT_THAT(CallsAfterStep(),
                ElementsAre("init 10", "init 20", "init 30", "changed 10", "changed 20", "changed 30"));
    // A write to one element reaches the row at that index alone.
    data.prices[2] = 31;
    EXPECT_THAT(CallsAfterStep(), ElementsAre("changed 31"));

    data.prices = {10};
    Step();
    EXPECT_EQ(RowsShown(), 1u);

    screen->Hide();
    data.prices = {1, 2, 3, 4};
    screen->Show();
    Step();
    EXPECT_EQ(RowsShown(), 4u);
    // After three, one and then four prices, no child is left over beside the rows shown.
    EXPECT_EQ(Find("List").ChildCount(), 4);

    // Drops the calls made while the list grew back, so only the answer to the next write remains.
    data.calls.clear();
    data.prices[1] = 5;
    EXPECT_THAT(CallsAfterStep(), ElementsAre("changed 5"));
}

TEST_F(Binding, AListThatABindingSwitchesOnIsFilledByTheNextUpdate) {
    MarketData& data = Open("[{name: A, components: [!Probe {numbers: [money]}]}, " + priceList.substr(1),
                            "{flowObject: {prices: [1, 2, 3]}}");
    Find("List").SetActive(false);
    Step();
    // Switches the list on from within A's callback, while bindings are being updated.
    Get<Probe>("A").onChanged = [] { Find("List").SetActive(true); };

    data.money = 6;
    // The prices have not changed since the start, so the list must fill because it was switched
    // on, not because of a change.
    Step(2);
    EXPECT_EQ(RowsShown(), 3u);
}

TEST_F(Binding, AnItemNeedsItsElementInEveryList) {
    MarketData& data = Open(
        R"([{name: Third, components: [!Probe {isGroup: true, groupIndex: 2, numbers: ["prices[]", "stock[]"]}]}])",
        "{flowObject: {prices: [1, 2, 3, 4], stock: [7, 8]}}");
    // Index 2 exists in prices but not in stock, which has two elements; the item stays silent
    // until stock gets a third.
    EXPECT_THAT(CallsAfterStep(), IsEmpty());

    data.stock.push_back(9);
    EXPECT_THAT(CallsAfterStep(), ElementsAre("init 3 9", "changed 3 9"));
}

TEST_F(Binding, WrongFieldsAreReportedOnceAndTheRestWorks) {
    MarketData& data = Open(R"([{name: Typo, components: [!Probe {numbers: [money, mony]}]},
                                {name: Flag, components: [!Probe {numbers: [money, isOpen]}]},
                                {name: NoList, components: [!Probe {isGroup: true, numbers: ["options[]"]}]},
                                {name: NoElement, components: [!Probe {isGroup: true, allocationMode: DynamicallyAllocated}]},
                                {name: Good, components: [!Probe {numbers: [money]}]}])");
    // Shows the screen a second time: each error must still be logged just once.
    screen->Hide();
    screen->Show();
    CallsAfterStep();

    data.money = 6;
    data.prices = {1};
    // The good probe alone is told of the change; one wrong field keeps Typo from it, though its
    // per-frame updates go on.
    EXPECT_THAT(CallsAfterStep(), ElementsAre("changed 6"));
    EXPECT_EQ(Get<Probe>("Typo").updates, 2);
    // isOpen does exist, but as a bool; read as an int it is reported as not found.
    EXPECT_THAT(log.Take(LogLevel::Error),
                ElementsAre("Field Not Found: mony (the Probe of 'Market/Typo', in MarketCanvas)",
                            HasSubstr("Field Not Found: isOpen"), HasSubstr("[options ("),
                            HasSubstr("Market/NoElement")));

    // An unknown field in the canvas's own data throws, and the message for "monay" must contain
    // the real name.
    EXPECT_THAT([&] { Open("[]", "{flowObject: {monay: 1}}"); },
                ThrowsMessage<std::exception>(HasSubstr("money")));
}

TEST_F(Binding, AScreenMayEndInsideItsOwnCallback) {
    // The lambdas reach the canvas and the screen through the fixture, so each acts on those of
    // the current round.
    const std::function<void()> endings[] = {
        [&] { screen->Hide(); },
        [&] { screen->Dispose(); },
        [&] { screen.reset(); },
        [&] { canvas->Owner().DestroyNow(); },
    };
    for (const auto& end : endings) {
        MarketData& data =
            Open("[{name: A, components: [!Probe {numbers: [money]}]}, " + priceList.substr(1));
        Get<Probe>("A").onChanged = end;

        data.money = 6;
        // Gives the list rows to build in the same frame in which A's callback ends the screen.
        data.prices = {1, 2};
        Step();
        // The handle tests false once the canvas is destroyed; otherwise the canvas must at least
        // be switched off.
        EXPECT_FALSE(canvas && canvas->Owner().IsActiveSelf());

        screen.reset();
        Step();
    }
}

TEST_F(Binding, OnlyValuesAreWrittenBackAndOnlyByTheirOwnType) {
    MarketData data;
    data.prices = {1, 2};
    data.stock = {3};
    data.options = {4, 5};

    data.EmitData("isOpen", true);
    data.EmitData("prices", 1, 7);
    EXPECT_TRUE(data.isOpen);
    EXPECT_EQ(data.prices[1], 7);
    EXPECT_EQ(data.GetFieldData<int>("options", 1), 5);

    // A wrong type counts as a missing field: money is an int, so a float does not find it.
    EXPECT_THROW(data.EmitData("money", 1.0f), FieldNotFoundError);
    // Neither a Stringable nor a whole list can be written, even with the matching type; a list
    // takes single elements, and a read-only one takes none.
    EXPECT_THROW(data.EmitData("title", Stringable()), FieldNotFoundError);
    EXPECT_THROW(data.EmitData("prices", std::vector<int>()), FieldNotFoundError);
    EXPECT_THROW(data.EmitData("stock", 0, 1), FieldNotFoundError);
    EXPECT_THROW(data.EmitData("untracked", 1), FieldNotFoundError);
    // The field is found here, but index 2 is one past the end of two prices, hence the other
    // exception.
    EXPECT_THROW(data.EmitData("prices", 2, 1), std::out_of_range);
}

TEST_F(Binding, APictureAtAReusedAddressIsAChangeAndIdleChecksAllocateNothing) {
    Asset sameAddress;
    // The asset lives on the stack, so the deleter does nothing. Each call gives a separate owner
    // for the same address.
    const auto makePicture = [&] { return Ref<Asset>(&sameAddress, [](const Asset*) {}); };

    MarketData data;
    data.picture = makePicture();
    // The first check takes in the starting values; clearing its marks leaves a state from which
    // nothing has changed.
    data.CheckMarkDirty();
    data.Changes().Clear();

    const AllocationCounter allocations;
    data.CheckMarkDirty();
    EXPECT_EQ(allocations.Count(), 0u);
    EXPECT_TRUE(data.Changes().dirty.IsEmpty());

    data.picture = makePicture();
    data.CheckMarkDirty();
    // The address is the same as before, so comparing pointers alone would miss this change.
    EXPECT_TRUE(data.Changes().dirty.Contains(FieldRef("picture")));
}

TEST_F(Binding, AControlPassesTheWheelToItsInnermostList) {
    Open(R"([{name: Outer, template: ui/ScrollView, overrides: {Content: {children: [
              {name: Inner, template: ui/ScrollView, overrides: {Content: {children: [{name: Row, template: ui/ListRow}]}}}]}}}])");
    screen->Hide();
    screen->Show();
    Step(2);

    // Row lies inside both lists and must find the nearer one, also after the screen was hidden
    // and shown.
    EXPECT_EQ(Get<EventSystems::ScrollRectChildEventInterceptor>("Row").parentScrollRect.Get(),
              &Get<ScrollView>("Inner"));
}

TEST(MutableList, AWalkSkipsWhatIsRemovedAndReachesWhatIsAdded) {
    MutableList<int> list(1);
    for (const int item : {1, 2, 3, 2})
        list.Add(item);

    std::vector<int> seen;
    for (auto walk = list.GetIterator(); walk.MoveNext();) {
        seen.push_back(walk.Current());
        if (walk.Current() == 1) {
            // Takes out both 2s, neither of which the walk has reached yet.
            list.Remove(2);
            list.Add(4);
            walk.RemoveCurrent();
            // Fills the place of the 1 just removed. The walk has passed it, so 5 is in the list
            // afterwards but is not seen, while the 4 added at the end is.
            walk.Overwrite(5);
        }
    }
    list.Cleanup();

    EXPECT_THAT(seen, ElementsAre(1, 3, 4));
    EXPECT_TRUE(list.Contains(5));
    EXPECT_FALSE(list.Contains(2));
}

} // namespace
} // namespace Tolvex::Flow
