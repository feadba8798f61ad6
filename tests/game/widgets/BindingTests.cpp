/*
 * Checks the components that tie a screen's data fields to its controls. A test writes its screen
 * as YAML, in which components name fields of `EaselObjectData` by string; `Open` spawns it and
 * hands back the live data. From there a test changes a field, steps a frame and reads the
 * control, or works the control and reads the field. A few displays have no field in their test
 * and are driven by direct calls. Fake input and fixed frames make the timings exact, so many
 * expected values are worked out from a number of frames.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/RegisterTypes.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/drawing/Image.h"
#include "engine/ui/events/EventSystem.h"
#include "framework/core/RegisterTypes.h"
#include "framework/flow/InstantiatableCanvas.h"
#include "game/contracts/DeclareAliases.h"
#include "game/contracts/input/IPlayerInput.h"
#include "game/core/injection/Inject.h"
#include "game/screens/records/ControlData.h"
#include "game/widgets/RegisterTypes.h"
#include "game/widgets/displays/NumberWheelParser.h"
#include "game/widgets/displays/ValueCountingDisplay.h"
#include "game/widgets/labels/PreviewText.h"
#include "support/FakeDevices.h"
#include "support/UiTest.h"

namespace Marovane::UI {
namespace {

using testing::ElementsAre;

// The YAML in the tests refers to these fields by name, so renaming one means changing those
// strings too. The values after a name are what the field starts with, and several tests depend on
// them.
struct EaselObjectData : FlowObject {
    bool FLOW_FIELD(isOpen);
    bool FLOW_FIELD(isHeld);
    // Starts one below `limit`, so a single change reaches the maximum. The page test also uses it
    // as an index, where 4 lies past both of its panels.
    int FLOW_FIELD(count, 4);
    int FLOW_FIELD(limit, 5);
    float FLOW_FIELD(progress);
    Trigger<> FLOW_FIELD(snap);
    Stringable FLOW_FIELD(unit, ConstString("brushes"));
    DataFetchRequest<Stringable> FLOW_FIELD(place);
    Ref<Texture> FLOW_FIELD(picture);

    // Value, lowest and highest, in that order.
    SliderData FLOW_FIELD(size, 2.0f, 0.0f, 10.0f);
    ToggleData FLOW_FIELD(isWet);
    InputFieldData FLOW_FIELD(name, "Lake");
    SelectedIndexData FLOW_FIELD(selected);
    TextOptions FLOW_FIELD(palettes, ConstString("Warm"), ConstString("Cool"), ConstString("Grey"));
    // Index of the last of the three palettes, so one step to the right has to wrap round.
    int FLOW_FIELD(palette, 2);
    std::vector<int> FLOW_FIELD(prices, 1, 2, 3);

    Event<> FLOW_FIELD(onOutside);
    Event<int> FLOW_FIELD(onSelected);
    Event<int, bool> FLOW_FIELD(onTicked);
};

class EaselCanvas final : public InstantiatableCanvas<EaselObjectData> {};

/// Says that a press began, for as long as the test does.
struct PressInput : DefaultPlayerInput {
    // Stays true until the test resets it, so a test has to clear the flag itself once the press
    // is made.
    bool IsInteractDown() const override { return isDown; }

    bool isDown = false;
};

class Bindings : public UiTest {
protected:
    Bindings() {
        // Types have to be registered before `Open` runs, because the YAML creates components by
        // their type names, `!EaselCanvas` among them.
        Tolvex::RegisterTypes(Types());
        RegisterAnimationTypes(Types());
        RegisterWidgetTypes(Types());
        Types().Add<EaselCanvas>();
        DeclareAliases();
    }

    /// Shows these children in a column on a card.
    static EaselObjectData& Open(const std::string& children) {
        // `children` is pasted in as a YAML list, so it has to bring its own brackets.
        SpawnYaml("{name: Easel, template: ui/Screen, components: [!EaselCanvas {}], children: ["
                  "{template: ui/Card, rect: {anchor: Center, width: 480, height: Fit}, children: " +
                  children + "}]}");
        // Gives the bindings time to show the fields' starting values, which tests read straight
        // after opening. The returned reference belongs to the canvas and is good for as long as
        // the screen exists.
        Step(2);
        return Get<EaselCanvas>("Easel").Data();
    }

    static std::string TextOf(std::string_view name) { return Get<Label>(name).Text(); }
};

TEST_F(Bindings, LabelsAndFlagsFollowTheirFields) {
    // The parameters fill the placeholders in order: count into {0}, limit into {1}, unit into
    // {2}. `Hint` and the group's visibility are bound inverted, so they go the opposite way to
    // `isOpen`.
    EaselObjectData& data = Open(R"([
      {name: Count, template: ui/Body, text: "{0} of {1} {2}", components: [
        !ReplaceableText {}, !TextFlowComponent {parameters: [count, limit, unit]},
        !TextColorOnMaxFlowComponent {minField: count, maxField: limit, normalColor: [0, 0, 0, 1], thresholdColor: [1, 1, 1, 1]},
        !SetActiveFlowComponent {boolean: isOpen, invert: true, childToSetActive: Hint}]},
      {name: Place, template: ui/Body, components: [!AsyncTextFlowComponent {textField: place}]},
      {name: Hint, template: ui/Body},
      {name: Buy, template: ui/PlainButton, components: [
        !SetInteractableFlowComponent {isInteractable: isOpen},
        !CanvasGroup {}, !CanvasGroupFlowComponent {isEnabled: isOpen, setVisible: {enabled: true, invert: true}}]}])");
    EXPECT_EQ(TextOf("Count"), "4 of 5 brushes");
    // 4 is below the limit of 5, so the normal black applies; at 5 the threshold's white takes
    // over.
    EXPECT_EQ(Get<Label>("Count").GetColor().r, 0.0f);
    EXPECT_TRUE(Find("Hint").IsActiveSelf());
    EXPECT_FALSE(Get<Selectable>("Buy").IsInteractable());

    data.count = 5;
    data.isOpen = true;
    // A request made from a value is complete already, so one frame is enough for its text to
    // appear.
    data.place = DataFetchRequest<Stringable>(Stringable(ConstString("The quay")));
    Step();
    EXPECT_EQ(TextOf("Count"), "5 of 5 brushes");
    EXPECT_EQ(TextOf("Place"), "The quay");
    EXPECT_EQ(Get<Label>("Count").GetColor(), Color::white);
    EXPECT_FALSE(Find("Hint").IsActiveSelf());
    EXPECT_TRUE(Get<Selectable>("Buy").IsInteractable());
    // The visibility is inverted, so opening makes the button usable and transparent at once.
    EXPECT_EQ(Get<CanvasGroup>("Buy").Alpha(), 0.0f);
}

TEST_F(Bindings, ControlsWriteThePlayersEditsBackAndNeverTheirOwn) {
    EaselObjectData& data = Open(R"([
      {name: Figure, template: ui/Body, text: "Size {0:F0}", components: [!ReplaceableText {}]},
      {name: Size, template: ui/Slider, components: [
        !SettingsSlider {slider: ., valueText: Figure}, !SliderFlowComponent {sliderData: size}, !IsHeldFlowComponent {isHeldField: isHeld}]},
      {name: Wet, template: ui/Toggle, components: [!SettingsToggle {toggle: .}, !ToggleFlowComponent {toggleData: isWet}]},
      {name: Name, template: ui/InputField, components: [!SettingsInputField {inputField: .}, !InputFieldFlowComponent {inputValue: name}]}])");
    EXPECT_EQ(TextOf("Figure"), "Size 2");
    EXPECT_EQ(Get<Label>("Figure").FontSize(), 22.0f);

    // The slider clamps what it shows, which is no edit.
    data.size.value = 20.0f;
    // With a range of 0 to 10 the slider can show no more than 10 while the field holds 20. The
    // second frame would bring out a write of the clamped value.
    Step(2);
    EXPECT_EQ(data.size.value, 20.0f);

    // A drag moves it in every frame, so each edit meets the echo of the one before.
    Press(CenterOf("Size"));
    // The middle of a track from 0 to 10 stands for 5.
    EXPECT_NEAR(data.size.value, 5.0f, 0.1f);
    // Far to the left of the track, so the value stops at the lowest, 0. The range has to come
    // through the edit unchanged.
    MoveTo(Vec2(0.0f, CenterOf("Size").y));
    EXPECT_EQ(data.size, SliderData(0.0f, 0.0f, 10.0f));
    EXPECT_TRUE(data.isHeld);
    Release(CenterOf("Size"));
    EXPECT_FALSE(data.isHeld);

    Tap("Wet");
    EXPECT_TRUE(data.isWet.isOn);

    Tap("Name");
    // Typed in two parts with a frame between, so the field's echo of "Du" arrives before "sk"
    // does and must not undo or reorder the text.
    for (const char* letters : {"Du", "sk"}) {
        Fake::Type(letters);
        Step();
    }
    Step();
    EXPECT_THAT(data.name.stringValue, testing::EndsWith("Dusk"));

    Press(CenterOf("Size"));
    // Hidden in mid-press, with no release to follow: being disabled has to clear the held flag by
    // itself.
    Find("Size").SetActive(false);
    EXPECT_FALSE(data.isHeld);
}

TEST_F(Bindings, ARadioListAlwaysShowsItsOneSelection) {
    EaselObjectData& data = Open(R"([
      {name: First, template: ui/Toggle, components: [!SettingsToggle {toggle: .},
        !RadioToggleFlowComponent {isGroup: true, selectedItem: selected, onSelectedItemChanged: onSelected}]},
      {name: Second, template: ui/Toggle, components: [!SettingsToggle {toggle: .},
        !RadioToggleFlowComponent {isGroup: true, groupIndex: 1, selectedItem: selected, onSelectedItemChanged: onSelected},
        !GroupToggleFlowComponent {isGroup: true, groupIndex: 1, onValueChanged: onTicked}]}])");
    // Both events write to one list, so it records their order as well as their number.
    std::vector<std::string> heard;
    data.onSelected.Add([&](int index) { heard.push_back(fmt::format("selected {}", index)); });
    data.onTicked.Add([&](int index, bool isOn) { heard.push_back(fmt::format("{} {}", index, isOn)); });

    Tap("First");
    // A tap would normally switch a toggle off, but the selected one stays on. It raises nothing
    // either, as the list below begins with the tap on `Second`.
    EXPECT_TRUE(Get<Toggle>("First").IsOn());

    Tap("Second");
    EXPECT_EQ(data.selected.index, 1);
    EXPECT_FALSE(Get<Toggle>("First").IsOn());
    // The tick comes before the change of selection. `First` going off adds no entry, as it has no
    // component that raises `onTicked`.
    EXPECT_THAT(heard, ElementsAre("1 true", "selected 1"));
}

TEST_F(Bindings, ASwapperWrapsClampsAndBearsAnEmptyList) {
    EaselObjectData& data = Open(R"([{template: ui/Swapper, components: [
        !HorizontalSwapper {left: Left, right: Right, text: Label}, !HorizontalSwapperFlowComponent {options: palettes, value: palette}]}])");
    EXPECT_EQ(TextOf("Label"), "Grey");
    // From 2, the last index, right wraps to 0, and left from 0 wraps back to 2.
    Tap("Right");
    EXPECT_EQ(data.palette, 0);
    Tap("Left");
    EXPECT_EQ(data.palette, 2);

    // `written` is the index the test sets, `held` the one the field should have afterwards. In
    // the first case the old index is 2: clamping it to the shorter list before reading the new
    // one would give 1 and show "B" instead of "A".
    const struct {
        const char* name;
        TextOptions options;
        int written;
        int held;
        const char* shown;
    } cases[] = {
        {"a new index comes with a shorter list", {ConstString("A"), ConstString("B")}, 0, 0, "A"},
        {"an index past the end", {ConstString("C"), ConstString("D")}, 7, 1, "D"},
        {"no options", std::vector<Stringable>(), 0, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        data.palettes = c.options;
        data.palette = c.written;
        Step(2);
        EXPECT_EQ(data.palette, c.held);
        EXPECT_EQ(TextOf("Label"), c.shown);
    }
    // An empty list leaves nothing to wrap round, so the tap has to leave the index at 0.
    Tap("Right");
    EXPECT_EQ(data.palette, 0);
}

TEST_F(Bindings, AProgressBarGlidesUnlessItIsSnapped) {
    EaselObjectData& data = Open(R"([{rect: {size: [200, 8]}, children: [
      {name: Bar, rect: {anchor: LeftEdge, width: 1}, components: [!ProgressBarFlowComponent {progressField: progress, snapTrigger: snap}]}]}])");
    const auto width = [] { return Get<RectTransform>("Bar").Size().x; };

    data.progress = 1.0f;
    StepSeconds(1);
    EXPECT_NEAR(width(), 127.0f, 3.0f); // 1 - 1/e of the way.

    // Four times full, so the width must stop at the 200 of the bar's parent. The trigger makes it
    // arrive in one frame instead of gliding.
    data.progress = 4.0f;
    data.snap.Set();
    Step();
    EXPECT_EQ(width(), 200.0f);
}

TEST_F(Bindings, APageShowsItsListInTheSameFrame) {
    EaselObjectData& data = Open(
        R"([{rect: Fill, components: [!ViewSelectFlowComponent {selectedPage: count, panels: [Empty, Prices]}], children: [
      {name: Empty, rect: Fill},
      {name: Prices, rect: Fill, children: [{template: ui/Body, text: "{0} coins", components: [!ReplaceableText {},
        !TextFlowComponent {isGroup: true, allocationMode: DynamicallyAllocated, parameters: ["prices[]"]}]}]}]}])");
    // Index 4 matches neither of the two panels, so both are hidden.
    EXPECT_FALSE(Find("Empty").IsActiveSelf() || Find("Prices").IsActiveSelf());

    data.count = 1;
    Step();
    // One frame has to both show the page and fill it, with one label for each of the three
    // prices.
    ASSERT_EQ(Find("Prices").ChildCount(), 3);
    EXPECT_EQ(Find("Prices").Child(2).RequireComponent<Label>().Text(), "3 coins");
}

TEST_F(Bindings, AnInvertedAreaHearsOnlyPressesOutsideIt) {
    EaselObjectData& data = Open(R"([{name: Tools, template: ui/PlainButton, text: Tools,
                                      components: [!ClickAreaFlowComponent {onClick: onOutside, invertArea: true}]}])");
    PressInput input;
    // Points at a local object, so the alias has to be cleared before the test returns. The checks
    // in between are EXPECTs, which do not leave early.
    Inject::OverrideAlias<IPlayerInput>(&input);
    int presses = 0;
    data.onOutside.Add([&] { ++presses; });

    for (const Vec2 point : {CenterOf("Tools"), Vec2(10.0f)}) {
        // In the second pass this judges the first press, which fell on the button and must not
        // count.
        EXPECT_EQ(presses, 0);
        input.isDown = true;
        Press(point);
        // Lowered before the release, so that its frames are not taken for another press.
        input.isDown = false;
        Release(point);
    }
    EXPECT_EQ(presses, 1);
    Inject::ClearAlias<IPlayerInput>(&input);
}

TEST_F(Bindings, APictureKeepsItsProportionsAndStaysWhenItsFieldIsEmptied) {
    EaselObjectData& data = Open(R"([
      {name: Flat, rect: {size: 100}, components: [!RawImage {}, !RawImageFlowComponent {texture: picture}]},
      {rect: {size: 100}, children: [{name: Solid, rect: {size: 100}, components: [!SpriteRenderer {}, !RawImageFlowComponent {texture: picture}]}]}])");

    // In a box of 100, 40 by 20 pixels scale by 2.5 to 100 by 50, and 20 by 40 to 50 by 100. The
    // second size has to come from the parent's box: fitted into the object's own 100 by 50, the
    // picture would shrink to 25 by 50.
    for (const auto& [pixels, points] :
         {std::pair(Vec2i(40, 20), Vec2(100, 50)), {Vec2i(20, 40), Vec2(50, 100)}}) {
        data.picture = std::make_shared<Sprite>(Bitmap(pixels.x, pixels.y));
        Step();
        EXPECT_EQ(Get<RectTransform>("Solid").Size(), points);
    }

    // Keeps the picture for the comparison while the field is set to null.
    const Ref<Texture> last = std::exchange(data.picture, nullptr);
    Step();
    EXPECT_EQ(Get<RawImage>("Flat").Picture(), last);
}

TEST_F(Bindings, AnimatorsGetFlagsAndEventsOnlyWhileShown) {
    EaselObjectData& data = Open(R"([{name: Lid, rect: Fill, components: [
        !Animator {controller: {parameters: {isShowing: Bool, Wobble: Trigger}, states: {Rest: ~}}},
        !AnimatorBoolFlowComponent {boolean: isOpen, animationBoolName: isShowing},
        !AnimatorTriggerFlowComponent {trigger: onOutside, animationTriggerName: Wobble}]}])");
    const Animator& animator = Get<Animator>("Lid");

    Find("Easel").SetActive(false);
    data.isOpen = true;
    data.onOutside.Raise();
    Find("Easel").SetActive(true);
    // A flag is a state, so showing the screen catches up with it, without a frame being stepped.
    // An event raised while hidden is gone, so the trigger stays unset.
    EXPECT_TRUE(animator.GetBool("isShowing"));
    EXPECT_FALSE(animator.GetBool("Wobble"));

    data.onOutside.Raise();
    EXPECT_TRUE(animator.GetBool("Wobble"));
}

TEST_F(Bindings, ACounterGoesOnFromWhatItShowsAndWaitsWhileHidden) {
    Open(
        R"([{name: Purse, template: ui/Body, text: "{0}", components: [!ReplaceableText {}, !ValueCountingDisplay {}]}])");
    auto& counter = Get<ValueCountingDisplay>("Purse");
    counter.SetTarget(100, true);
    EXPECT_EQ(TextOf("Purse"), "100");

    counter.SetTarget(160, false);
    // Half of a count that lasts sixty frames: from 100 towards 160, thirty frames give 130.
    Step(30);
    EXPECT_EQ(TextOf("Purse"), "130");

    // Starts from the 130 on show. The sixty hidden frames do not count, so thirty more give 130 +
    // 30 = 160; had they counted, it would read 190.
    counter.SetTarget(190, false);
    Find("Purse").SetActive(false);
    Step(60);
    Find("Purse").SetActive(true);
    Step(30);
    EXPECT_EQ(TextOf("Purse"), "160");

    // The largest int. A float would round it up to 2147483648, which no longer fits, so the count
    // has to end on the exact target.
    counter.SetTarget(2147483647, false);
    Step(61);
    EXPECT_EQ(TextOf("Purse"), "2147483647");
}

TEST_F(Bindings, WheelsTurnToTheirDigitsTenDegreesAFrame) {
    auto& wheels = SpawnYaml("{components: [!NumberWheelParser {wheel: [Ones, Tens]}], children: [{name: "
                             "Ones}, {name: Tens}]}")
                       .RequireComponent<NumberWheelParser>();
    // A wheel has eleven faces, about 32.7 degrees apart. The result is how far it still is from
    // the given face.
    const auto degreesFromFace = [](const char* wheel, float face) {
        return AngleBetween(Find(wheel).GetTransform().LocalRotation(),
                            AngleAxis(face * 360.0f / 11.0f, Axis::right));
    };

    wheels.SetTarget(7, true);
    // 7 has no tens digit, so that wheel rests on face 10, the one after the digits.
    EXPECT_NEAR(degreesFromFace("Tens", 10), 0.0f, 0.1f);

    wheels.SetTarget(19, false);
    Step();
    // One frame has turned the ones wheel 10 of the 65.5 degrees between faces 7 and 9.
    EXPECT_NEAR(degreesFromFace("Ones", 7), 10.0f, 0.1f);
    // Seven frames allow 70 degrees, enough for 65.5 without overshooting. The tens wheel gets
    // there too because it goes from 10 over 0 to 1; the long way round would be nine faces, about
    // 295 degrees.
    Step(6);
    EXPECT_NEAR(degreesFromFace("Ones", 9), 0.0f, 0.1f);
    EXPECT_NEAR(degreesFromFace("Tens", 1), 0.0f, 0.1f);
}

TEST_F(Bindings, AFullListDisablesTheOtherAndTakesTheSelectionOnce) {
    Open(R"([{name: Stash, template: ui/PlainButton, components: [!CanvasGroup {},
                !SetInteractableWhenInventoryFull {container: Bag, maxItems: 2, toSelectOnFull: Brush}]},
             {name: Bag, rect: Fill, children: [{name: Brush, template: ui/ListRow}, {name: Sponge, template: ui/ListRow, active: false}]}])");
    EventSystem::Current()->SetSteeredByKeys(true); // So that the selection shows.
    // `Sponge` is inactive and does not count, so the bag holds one of two.
    EXPECT_TRUE(Get<Selectable>("Stash").IsInteractable());

    Find("Sponge").SetActive(true);
    Step();
    EXPECT_FALSE(Get<Selectable>("Stash").IsInteractable());
    EXPECT_EQ(Get<Selectable>("Brush").CurrentState(), SelectionState::Selected);

    // The bag is still full, yet the selection must not be pulled back to `Brush`: it is moved
    // once, when the bag fills.
    Get<Selectable>("Sponge").Select();
    Step();
    EXPECT_EQ(Get<Selectable>("Brush").CurrentState(), SelectionState::Normal);
}

TEST_F(Bindings, APreviewShowsOnlyWhatDiffers) {
    Open(
        R"([{name: Row, rect: Fill, components: [!PreviewText {text: Caption, valueText: Value, valuePrefixText: Sign}], children: [
      {name: Caption, <<: &label {template: ui/Body, text: "{0}", components: [!ReplaceableText {}]}},
      {name: Value, <<: *label}, {name: Sign, <<: *label}]}])");
    auto& preview = Get<PreviewText>("Row");
    preview.SetDefaultValue(10.0f, true);
    // Equal to the default, so there is no difference to show and the whole row is hidden.
    preview.SetPreviewValue(10.0f);
    EXPECT_FALSE(Find("Row").IsActiveSelf());

    preview.SetPreviewValue(12.0f);
    EXPECT_TRUE(Find("Row").IsActiveSelf());
    // Before the percentage mode, the new value itself is shown behind the sign: 12, not the
    // difference of 2.
    EXPECT_EQ(TextOf("Sign") + TextOf("Value"), "+12");
    EXPECT_EQ(Get<Label>("Value").GetColor(), Color(0, 1, 0, 1));

    preview.SetAsPercentage();
    preview.SetPreviewValue(7.0f);
    // Now the difference from the default is shown: 7 - 10 = -3. As a drop it turns the row's
    // texts red, where the rise was green.
    EXPECT_EQ(TextOf("Sign") + TextOf("Value"), "-3");
    EXPECT_EQ(Get<Label>("Caption").GetColor(), Color(1, 0, 0, 1));

    preview.ClearPreview();
    EXPECT_FALSE(Find("Row").IsActiveSelf());
}

TEST_F(Bindings, ACounterShowsItsFirstValueAtOnceAndCountsEvenToZero) {
    EaselObjectData& data = Open(R"([{name: Money, template: ui/Body, text: "{0}", components: [
        !ReplaceableText {}, !ValueCountingDisplay {}, !ValueCountingDisplayFlowComponent {valueField: count}]}])");
    EXPECT_EQ(Get<Label>("Money").Text(), "4");

    data.count = 0;
    // Half of the one-second count from 4 to 0 gives 2. Zero has to be treated as a target like
    // any other, not as a missing value.
    StepSeconds(0.5);
    EXPECT_EQ(Get<Label>("Money").Text(), "2");
    StepSeconds(1.0);
    EXPECT_EQ(Get<Label>("Money").Text(), "0");
}

} // namespace
} // namespace Marovane::UI
