/*
 * Checks controls and widgets from the player's side: the tests build a small screen from YAML,
 * drive it with simulated pointer, key or pad input, step frames, and then read back both the
 * widgets and the data they are bound to. Most screens go through Open, which puts the children on
 * a canvas whose OptionsObjectData the YAML names by field, so an edit can be followed from
 * control to data and from data to control. Types have to be registered before YAML names them,
 * and tests of hotkeys hand input over to the game before they build their screen.
 */
#include "engine/input/InputSystem.h"
#include "engine/os/Window.h"
#include "engine/scene/FrameLoop.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Scrollbar.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/events/EventSystem.h"
#include "framework/core/RegisterTypes.h"
#include "framework/flow/InstantiatableCanvas.h"
#include "framework/services/RegisterTypes.h"
#include "framework/services/ServiceMonitor.h"
#include "game/contracts/DeclareAliases.h"
#include "game/input/cursor/ScreenCursorModule.h"
#include "game/screens/records/SettingsData.h"
#include "game/widgets/controls/Button3D.h"
#include "game/widgets/controls/KeyBinding.h"
#include "game/widgets/controls/ToggleButton.h"
#include "game/widgets/feedback/UISpotlight.h"
#include "game/widgets/navigation/Selection.h"
#include "game/widgets/space/UIOmniCanvasRotater.h"
#include "support/FakeDevices.h"
#include "support/InputStage.h"
#include "support/UiTest.h"

namespace Marovane::UI {
namespace {

using testing::ElementsAre;

// The YAML in the tests binds to these fields by name, as in "rows[]", "pages[]" or "chosenPage:
// page", so renaming one breaks strings that the compiler does not check. The page starts at 1,
// not 0, so a screen that ignored the data and showed its first tab would be noticed.
struct OptionsObjectData : FlowObject {
    std::vector<SettingsData> FLOW_FIELD(rows);
    std::vector<Stringable> FLOW_FIELD(pages, ConstString("Sound"), ConstString("Play"),
                                       ConstString("Picture"));
    int FLOW_FIELD(page, 1);
    bool FLOW_FIELD(isTurning);
    EventQueue<> FLOW_FIELD(onClose);
};

// Adds nothing to its base; it gives the data a component type of its own, which Open can name by
// tag and look up again.
class OptionsCanvas final : public InstantiatableCanvas<OptionsObjectData> {};

class Widgets : public UiTest {
protected:
    // Registration belongs in the constructor because it has to be done before a test body spawns
    // YAML with the tag !OptionsCanvas.
    Widgets() {
        Tolvex::RegisterTypes(Types());
        Types().Add<OptionsCanvas>();
        DeclareAliases();
    }

    /// Shows these children, given as a YAML list, in a column on a card.
    static OptionsObjectData& Open(const std::string& children) {
        // The children are pasted in as they are, so they must be one complete YAML flow list with
        // its own brackets, such as "[{name: Go}]".
        SpawnYaml("{name: Options, template: ui/Screen, components: [!OptionsCanvas {}], children: ["
                  "{template: ui/Card, rect: {anchor: Center, width: 480, height: Fit}, children: " +
                  children + "}]}");
        Step(2);
        // A reference, not a copy: tests write through it to change what the widgets show and read
        // the player's edits from it.
        return Get<OptionsCanvas>("Options").Data();
    }

    /// For tests of hotkeys: the game's input then steps itself.
    static void ConnectHotkeys() {
        // The input system's own frame handlers go first; left in place, they would step input in
        // addition to the components added below.
        FrameLoop::On(FramePhase::Begin).RemoveAllOf(InputSystem::Get());
        Inject::Init();
        InputStage::AddInputComponents();
    }

    // Held for two frames and then released for two, so the press and the release are both seen
    // and a second call with the same key counts as a new press.
    static void PressKey(SDL_Scancode key) {
        Fake::KeyDown(key);
        Step(2);
        Fake::KeyUp(key);
        Step(2);
    }

    // Gives the index, among the toggles below the named object, of the one that is on, and fails
    // the test unless exactly one is. It uses EXPECT because ASSERT cannot be used in a function
    // that returns a value; with none on, the result is the number of toggles, which is no valid
    // index.
    static int ChosenChildOf(std::string_view name) {
        const auto toggles = Find(name).GetComponentsInChildren<Toggle>();
        EXPECT_EQ(std::ranges::count_if(toggles, &Toggle::IsOn), 1);
        return static_cast<int>(std::ranges::find_if(toggles, &Toggle::IsOn) - toggles.begin());
    }

    // Builds a list for a "children:" field: Tabs(2) gives "[{template: ui/Tab}, {template:
    // ui/Tab}]". The tabs have no names, so tests find them by index.
    static std::string Tabs(int count) {
        return fmt::format("[{}]", fmt::join(std::vector<std::string>(count, "{template: ui/Tab}"), ", "));
    }
};

// The length of the swipe in frames decides, not just where it ends: within 8 frames it clicks
// even 200 away from a button 60 high, while over 30 frames the same path does not.
TEST_F(Widgets, AShortSwipeClicksOnceWhereverItEndsAndALongDragOnlyOnTheButton) {
    Open("[{name: Go, rect: {height: 60}, components: [!Panel {}, !Button3D {}]}]");
    int clicks = 0;
    Get<Button3D>("Go").onClick.Add([&] { ++clicks; });

    // The last two cases share their offset and differ in frames alone, which pins the result on
    // the duration.
    const struct {
        const char* name;
        Vec2 offset;
        int frames;
        int clicks;
    } cases[] = {
        {"short, on it", {40, 0}, 8, 1},
        {"short, off it", {0, 200}, 8, 1},
        {"long, off it", {0, 200}, 30, 0},
    };
    for (const auto& c : cases) {
        // The handler added above stays for the whole loop, so the count has to start again for
        // each case.
        clicks = 0;
        Drag(CenterOf("Go"), CenterOf("Go") + c.offset, c.frames);
        EXPECT_EQ(clicks, c.clicks) << c.name;
    }
}

TEST_F(Widgets, ARadioGroupAlwaysHasExactlyOneToggleOn) {
    Open("[{name: Row, rect: {height: 56}, components: [!RowLayout {}, !AdvancedToggleGroup {radioMode: "
         "true}],"
         "children: [{template: ui/Tab, name: A}, {template: ui/Tab, name: B}, {template: ui/Tab, name: "
         "C}]}]");
    // No tab was switched on in the YAML, so the group itself must have chosen the first.
    EXPECT_EQ(ChosenChildOf("Row"), 0);

    std::vector<bool> heard;
    // Listens to B alone. Its two taps are heard as true twice with no false between them, so the
    // second tap leaves it on; the closing false comes when A is switched on from code.
    Get<Toggle>("B").onValueChanged.Add([&](bool isOn) { heard.push_back(isOn); });
    Tap("B");
    Tap("B");
    EXPECT_EQ(ChosenChildOf("Row"), 1);

    Get<ToggleButton>("A").SetIsOn(true, false);
    Step();
    EXPECT_EQ(ChosenChildOf("Row"), 0);
    EXPECT_THAT(heard, ElementsAre(true, true, false));
}

// Follows the page in both directions: a tap on a tab writes data.page, and a new data.page moves
// the tabs.
TEST_F(Widgets, TabsFollowThePageBothWaysAndHotkeysWrapRound) {
    ConnectHotkeys();
    // The row declares a single tab, First, as a group over "pages[]"; the three strings there
    // make three tabs, with indices 0 to 2.
    OptionsObjectData& data = Open(R"([
{name: Row, rect: {height: 56},
 components: [!RowLayout {}, !AdvancedToggleGroup {radioMode: true},
              !PageHotkeySwapFlowComponent {pageField: page, next: {action: Hotkeys/RightShoulder}}],
 children: [{template: ui/Tab, name: First, components: [!StringPageToggleFlowComponent
   {isGroup: true, allocationMode: DynamicallyAllocated, chosenPage: page, optionName: "pages[]"}]}]},
{template: ui/PlainButton, text: Close,
 components: [!ButtonFlowComponent onClose, !InvokeButtonInputAction {action: Hotkeys/Cancel}]}])");
    EXPECT_EQ(ChosenChildOf("Row"), 1);
    EXPECT_EQ(data.page, 1);

    Tap("First");
    EXPECT_EQ(data.page, 0);

    // Set to the last page on purpose, so that the shoulder button pressed below has to wrap.
    data.page = 2;
    Step(2);
    EXPECT_EQ(ChosenChildOf("Row"), 2);

    // The new pad gets a frame of its own before its first button goes down.
    Fake::Controller pad;
    Step();
    pad.SetButton(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, true);
    Step(3);
    // From page 2, the last of three, the next one is 0.
    EXPECT_EQ(data.page, 0);
    // Checked before Escape is pressed, so that the trigger seen afterwards can be put down to
    // that key and not to the shoulder button.
    EXPECT_FALSE(data.onClose.IsTriggered());
    PressKey(SDL_SCANCODE_ESCAPE);
    EXPECT_TRUE(data.onClose.IsTriggered());
}

// The colours lie in columns of three: left and right move the index by 3 and wrap round a full
// palette of 24, while up and down wrap within the column. A move to an index that the palette
// lacks leaves the choice where it was.
TEST_F(Widgets, TheDPadWrapsRoundThePaletteAndSkipsColoursThatItLacks) {
    ConnectHotkeys();
    // Doubled braces are literal ones to fmt; the single pairs take the name and the list of tabs.
    const auto palette = [](const char* name, int colours) {
        return fmt::format(
            "{{name: {}, children: {}, rect: {{}}, components: [!AdvancedToggleGroup {{radioMode: true}},"
            "!InvokeDPadColorSelectionInputAction {{action: Hotkeys/DPad Color Selection, active: true}}]}}",
            name, Tabs(colours));
    };
    // Both palettes listen to the same action, so one key press moves the two of them and the
    // table below needs a column for each.
    Open("[" + palette("Full", 24) + "," + palette("Small", 6) + "]");

    // The moves build on one another, so their order matters. Full: up from 0 wraps to 2, left
    // gives 2 - 3 + 24 = 23, right gives 26 - 24 = 2, down wraps to 0. Small: up gives 2, left
    // would be 23, which it lacks, so it stays at 2, right gives 5, and down wraps from 5 to 3.
    const struct {
        SDL_Scancode key;
        int full;
        int small;
    } moves[] = {
        {SDL_SCANCODE_KP_8, 2, 2},
        {SDL_SCANCODE_KP_4, 23, 2},
        {SDL_SCANCODE_KP_6, 2, 5},
        {SDL_SCANCODE_KP_2, 0, 3},
    };
    for (const auto& move : moves) {
        PressKey(move.key);
        EXPECT_EQ(ChosenChildOf("Full"), move.full);
        EXPECT_EQ(ChosenChildOf("Small"), move.small);
    }
}

// A hotkey presses its button without moving the selection there, so the button is not left looking selected;
// the d-pad's colour does look selected, for the spotlight, until the next lets it go.
TEST_F(Widgets, AHotkeyLeavesNoControlButTheLastChoiceLookingSelected) {
    ConnectHotkeys();
    OptionsObjectData& data = Open(
        "[{name: Close, template: ui/PlainButton, text: Close, components: [!ButtonFlowComponent onClose, "
        "!InvokeButtonInputAction {action: Hotkeys/Cancel}]},"
        "{name: Palette, children: " +
        Tabs(24) +
        ", rect: {}, components: [!AdvancedToggleGroup {radioMode: true}, "
        "!InvokeDPadColorSelectionInputAction {action: Hotkeys/DPad Color Selection, active: true}]}]");
    // Returns the indices of the controls drawn as selected, which may differ from the toggle that
    // is on. As a list it also shows when an earlier choice has kept its look.
    const auto looksSelected = [](std::string_view name) {
        std::vector<int> shown;
        const auto controls = Find(name).GetComponentsInChildren<Selectable>();
        for (std::size_t i = 0; i < controls.size(); ++i)
            if (controls[i]->CurrentState() == SelectionState::Selected)
                shown.push_back(static_cast<int>(i));
        return shown;
    };

    PressKey(SDL_SCANCODE_ESCAPE);
    EXPECT_TRUE(data.onClose.IsTriggered());
    EXPECT_THAT(looksSelected("Close"), testing::IsEmpty());

    // Two moves to the right go from 0 through 3 to 6. A single 6 in the list below shows that
    // colour 3 let go of its look.
    PressKey(SDL_SCANCODE_KP_6);
    PressKey(SDL_SCANCODE_KP_6);
    EXPECT_EQ(ChosenChildOf("Palette"), 6);
    EXPECT_THAT(looksSelected("Palette"), ElementsAre(6));
    EXPECT_THAT(looksSelected("Close"), testing::IsEmpty());
}

// The arrows tell a player with a pad or the keys where each press leads; one who taps or clicks sees only the
// colours.
TEST_F(Widgets, ThePalettesArrowsShowOnlyWhileThePlayerSteersByPadOrKeys) {
    ConnectHotkeys();
    // A colour carries four arrows, all off at first, and its controller switches on the one for
    // the press that would lead to it. "Right 3" thus means that a press to the right chooses
    // colour 3.
    std::vector<std::string> colours;
    for (int i = 0; i < 24; ++i)
        colours.push_back(fmt::format(
            "{{name: Colour {}, template: ui/Tab, components: [!DPadColorTooltipController "
            "{{upArrow: Up, leftArrow: Left, rightArrow: Right, downArrow: Down}}], children: ["
            "{{name: Up, active: false}}, {{name: Left, active: false}}, {{name: Right, active: false}}, "
            "{{name: Down, active: false}}]}}",
            i));
    Open(fmt::format("[{{name: Palette, children: [{}], rect: {{}}, components: [!AdvancedToggleGroup "
                     "{{radioMode: true}}, !InvokeDPadColorSelectionInputAction "
                     "{{action: Hotkeys/DPad Color Selection, active: true}}]}}]",
                     fmt::join(colours, ", ")));
    // Lists by colour first and by direction second; the expectations below depend on that order.
    const auto shownArrows = [] {
        std::vector<std::string> shown;
        for (int i = 0; i < 24; ++i)
            for (const char* direction : {"Up", "Left", "Right", "Down"})
                if (Find(fmt::format("Colour {}", i)).FindChild(direction)->IsActiveSelf())
                    shown.push_back(fmt::format("{} {}", direction, i));
        return shown;
    };
    Step();
    // The choice is 0: down leads to 1, up wraps to 2, right leads to 3, and left wraps to 0 - 3 +
    // 24 = 21.
    EXPECT_THAT(shownArrows(), ElementsAre("Down 1", "Up 2", "Right 3", "Left 21")) << "a pad, at first";

    // Taps near the corner of the screen, away from the centred card, so that the kind of input
    // changes but the chosen colour does not.
    const auto tapBeside = [](bool withAFinger) {
        withAFinger ? Fake::FingerDown(0, {5, 5}) : Fake::MouseDown({5, 5});
        Step(2);
        withAFinger ? Fake::FingerUp(0, {5, 5}) : Fake::MouseUp({5, 5});
        Step(2);
    };
    tapBeside(false);
    EXPECT_THAT(shownArrows(), ElementsAre()) << "a click";

    // One key press does both: it moves the choice from 0 to 3 and brings the arrows back, now for
    // the neighbours of 3.
    PressKey(SDL_SCANCODE_KP_6);
    EXPECT_EQ(ChosenChildOf("Palette"), 3);
    EXPECT_THAT(shownArrows(), ElementsAre("Left 0", "Down 4", "Up 5", "Right 6")) << "the keys";

    tapBeside(true);
    EXPECT_THAT(shownArrows(), ElementsAre()) << "a finger";

    Fake::Controller pad;
    Step();
    // The stick is enough to bring the arrows back, and it leaves the choice alone: the list is
    // still the one for colour 3.
    pad.SetLeftStick({0.0f, 1.0f});
    Step(2);
    pad.SetLeftStick({});
    Step(2);
    EXPECT_THAT(shownArrows(), ElementsAre("Left 0", "Down 4", "Up 5", "Right 6")) << "the stick";
}

// The bar stands at 1 at the top and falls as the text rolls, so smaller values below mean further
// down.
TEST_F(Widgets, TheCreditsRollByThemselvesAndTheStickScrollsThemBothWays) {
    // Done before the screen is shown, as its template is loaded with these types registered.
    Tolvex::Services::RegisterTypes(Types());
    ConnectHotkeys();
    ShowScreen("- template: menu/Credits");
    const auto& bar = Get<Scrollbar>("Scrollbar");
    ASSERT_NEAR(bar.Value(), 1.0f, 0.01f) << "they open at the top";

    StepSeconds(2);
    // A copy, since bar is a reference whose value moves on with the frames.
    const float rolled = bar.Value();
    EXPECT_LT(rolled, 0.99f);
    EXPECT_GT(rolled, 0.8f) << "slowly enough to read";

    // Down, then up past the top, on the keys that stand in for the stick.
    const auto hold = [](SDL_Scancode key, double seconds) {
        Fake::KeyDown(key);
        StepSeconds(seconds);
        Fake::KeyUp(key);
        Step(2);
    };
    // The credits rolled by less than 0.2 in two seconds, which at that pace is under 0.05 in half
    // a second. A drop of more than 0.1 therefore has to come from the key.
    hold(SDL_SCANCODE_K, 0.5);
    EXPECT_LT(bar.Value(), rolled - 0.1f);
    // Three seconds upward are more than the way back needs, so this also checks that the bar
    // stops at the top.
    hold(SDL_SCANCODE_I, 3);
    EXPECT_NEAR(bar.Value(), 1.0f, 0.01f);

    // Shown again, they start again from the top.
    StepSeconds(2);
    // Proves two things before the restart: rolling goes on after the player has scrolled, and the
    // bar has left the top, without which the last check would mean nothing.
    ASSERT_LT(bar.Value(), 0.99f);
    GameObject& panel = *Find("List").Parent()->Parent();
    panel.SetActive(false);
    Step();
    panel.SetActive(true);
    Step();
    EXPECT_NEAR(bar.Value(), 1.0f, 0.01f);
}

TEST_F(Widgets, ASettingsRowTakesTheKindOfItsValueAndWritesBackOnlyThePlayersEdits) {
    // The row holds one control for each kind of value, and the component is told which child
    // serves which kind. The test gives the same row three kinds in turn.
    OptionsObjectData& data = Open(R"([{name: Row, rect: {height: 56},
components: [!SettingsItemFlowComponent {isGroup: true, data: "rows[]", header: Head, slider: Slide, toggle: Flip,
                                         swapper: Swap, button: Push}],
children: [{name: Head, rect: {}, components: [!SettingsHeader {}]},
           {name: Slide, template: ui/Slider, components: [!SettingsSlider {slider: .}]},
           {name: Flip, template: ui/Toggle, components: [!SettingsToggle {toggle: .}]},
           {name: Swap, template: ui/Swapper, components: [!SettingsSwapper {swapper: .}]},
           {name: Push, template: ui/PlainButton, components: [!SettingsButton {button: ., buttonText: Label}]}]}])");
    data.rows.resize(1);
    // Taken after the resize, because growing a vector can move its elements and leave earlier
    // references dangling.
    ModularValueHandle& handle = data.rows[0].handle;

    // The value of 12 lies above the maximum of 10, and the slider shows 10.
    handle = handle.SelectMode<SliderMode>().SetMinMax(0, 10).SetValue(12).Apply();
    Step(2);
    EXPECT_EQ(Get<Slider>("Slide").Value(), 10.0f);
    // A tap in the middle of a range from 0 to 10 is the player's edit, and it reaches the data as
    // about 5.
    Tap("Slide");
    EXPECT_NEAR(handle.floatValue, 5.0f, 0.1f);

    // Index 9 does not exist among two options. Showing it must not correct the data, so the 9 has
    // to survive until the player taps an arrow, which then gives 0.
    handle = handle.SelectMode<SwapperMode>()
                 .SetOptions({ConstString("a"), ConstString("b")})
                 .SetSelectedIndex(9)
                 .Apply();
    Step(2);
    EXPECT_FALSE(Find("Slide").IsActiveSelf());
    EXPECT_EQ(handle.intValue, 9) << "showing an index that is out of range counted as an edit";
    Tap("Right");
    EXPECT_EQ(handle.intValue, 0);

    handle = handle.SelectMode<ButtonMode>().SetName(ConstString("Reset")).SetValue(4).Apply();
    Step(2);
    // Raised directly, with no pointer involved. Both clicks count though no frame passes between
    // them: 4 + 1 + 1 = 6.
    Get<Button>("Push").onClick.Raise();
    Get<Button>("Push").onClick.Raise();
    Step();
    EXPECT_EQ(handle.intValue, 6);
    EXPECT_EQ(Find("Push").GetComponentInChildren<Label>()->Text(), "Reset");
}

TEST_F(Widgets, FeedbackFollowsItsOwnStateAndTheSpotlightTheSelectionOfTheKeys) {
    Open(
        R"([{name: Go, template: ui/PlainButton, text: Go, components: [!UIStateBroadcaster {}, !UISpotlightFocus {spotlightSize: 16},
  !UIScale {stateToListenFor: ui/States/Pressed, scaleModif: 2, scaleTime: 0.1, resetTime: 0.1},
  !UIRotate {rotateModif: [0, 0, -10], rotateTime: 0.1},
  !UIDisable {stateToListenFor: ui/States/Disabled, text: Label, disableColor: accent}]},
{name: Lamp, rect: {ignoresLayout: true}, position: [0, 0, -50],
 components: [!Light {intensity: 3}, !MonoUISpotlight {light: ., fadeTime: 0.1}]}])");
    // The references stay valid through the test and are read again after each stretch of frames.
    const Transform& button = Find("Go").GetTransform();
    const Light& light = Get<Light>("Lamp");
    // The YAML asks for 3, yet the light starts dark; the 3 comes back further down as the
    // brightness that it fades up to.
    EXPECT_EQ(light.intensity, 0.0f);

    Press(CenterOf("Go"));
    Step(2);
    // Angles are read from 0 to 360, so a turn towards -10 passes through values just under 360
    // and ends at 350. A turn the long way round would be below 350 by now.
    EXPECT_GT(button.LocalEulerAngles().z, 350.0f) << "it turned the long way round";
    // Long enough for the scaling of 0.1 s to end, so the scale can be compared exactly.
    Step(8);
    EXPECT_EQ(button.LocalScale(), Vec3(2.0f));
    EXPECT_EQ(light.intensity, 0.0f) << "what the pointer pressed was lit";

    // The press selected it; once the keys steer, the selection is lit.
    Release(CenterOf("Go"));
    // Sets the mode directly instead of pressing a key, which might also move the selection.
    EventSystem::Current()->SetSteeredByKeys(true);
    Step(10);
    EXPECT_FLOAT_EQ(light.intensity, 3.0f);
    EXPECT_FLOAT_EQ(light.spotAngle, 22.4f);

    // Disabling has to undo the press effect and put the light out, and it gives the label the
    // colour that the YAML calls accent.
    Get<Button>("Go").SetInteractable(false);
    Step(10);
    EXPECT_EQ(button.LocalScale(), Vec3(1.0f));
    EXPECT_EQ(light.intensity, 0.0f);
    EXPECT_EQ(Get<Label>("Label").GetColor().ToHex(), "E2603FFF");
}

// The pointer goes much further than the knob may: after 220 of travel the knob rests 50 from its
// start and the tilt stands at 45 degrees.
TEST_F(Widgets, TheKnobTurnsItsPanelWhileHeldAndItsTiltIsLimited) {
    OptionsObjectData& data = Open(R"([{name: Pad, rect: {height: 200}, children: [
{name: Knob, rect: {size: 60}, components: [!Panel {}, !UIOmniCanvasRotater {isManipulating: isTurning, xObject: Tilt}]},
{name: Tilt}]}])");
    // Kept from before the press, because CenterOf("Knob") changes as the knob moves.
    const Vec2 rest = CenterOf("Knob");
    Press(rest);
    MoveTo(rest + Vec2(0, 20));
    MoveTo(rest + Vec2(0, 220));
    StepSeconds(3);
    EXPECT_TRUE(data.isTurning);
    EXPECT_NEAR(CenterOf("Knob").y - rest.y, 50.0f, 0.1f);
    EXPECT_NEAR(Find("Tilt").GetTransform().LocalEulerAngles().x, 45.0f, 0.01f);

    Release(rest + Vec2(0, 220));
    // The knob glides home after the release, so it needs time before its place is compared.
    StepSeconds(1);
    EXPECT_FALSE(data.isTurning);
    EXPECT_NEAR(CenterOf("Knob").y, rest.y, 0.1f);
}

TEST_F(Widgets, TheKnobHidesThePointerOnlyWhileItIsHeld) {
    Types().Add<InputManagement::ScreenCursorModule>();
    // The cursor service is built by hand here, on a monitor that lives on an otherwise empty
    // object, before the knob is opened.
    ServiceMonitor& monitor = SpawnYaml("{}").AddComponent<ServiceMonitor>();
    IServiceBuilder builder;
    LoadYaml<InputManagement::ScreenCursorModule>("!ScreenCursorModule {useBuiltInCursor: true}")
        ->BuildServices(builder, monitor);
    Open("[{name: Knob, rect: {size: 60}, components: [!Panel {}, !UIOmniCanvasRotater {}]}]");
    const Vec2 knob = CenterOf("Knob");

    // Nothing moves between this press and its release, so hiding and showing must hang on those
    // two and not on a drag.
    Press(knob);
    EXPECT_FALSE(Window::IsPointerShown());
    Release(knob);
    EXPECT_TRUE(Window::IsPointerShown()) << "a plain tap kept the pointer hidden";

    Press(knob);
    MoveTo(knob + Vec2(0, 30));
    // No frame passes before the check: switching the knob off has to show the pointer at once,
    // without waiting for a release.
    Find("Knob").SetActive(false);
    EXPECT_TRUE(Window::IsPointerShown()) << "switched off while held";
    Find("Knob").SetActive(true);
    // This release belongs to the press that was cut short. Together with the full tap after it,
    // it shows that no hiding is left without its showing.
    Release(knob);
    Tap(knob);
    EXPECT_TRUE(Window::IsPointerShown());
}

TEST_F(Widgets, ANameFieldRefusesPictographsAndAKeyBindingGivesItsNavigationBack) {
    Open(R"([{name: Field, template: ui/InputField, components: [!InputFieldMobileKeyboardValidator {}]},
{name: Key, rect: {height: 48}, components: [!Panel {}, !KeyBinding {keyText: Cap}], children: [{name: Cap, rect: {}, text: ""}]}])");
    Tap("Field");
    Fake::Type("É^©\U0001F3A8\u4E2Da");
    Step(2);
    EXPECT_EQ(Get<InputField>("Field").Text(), "Éa");
    Fake::Type(
        " Zu\u0308rich, cafe\u0301 \u0301"); // Accents apart from their letters, as some systems paste them.
    Step(2);
    // The u and the e have joined with the accents after them into single characters. The last
    // accent follows a space, has no letter to join, and is dropped, while the space stays.
    EXPECT_EQ(Get<InputField>("Field").Text(), "Éa Zürich, café ");
    // The first diaeresis joins the o that is already in the field; the second finds an ö, with
    // which it cannot join, and is dropped.
    for (const char* key : {"o", "\u0308", "\u0308"}) // as a keyboard with a key for each accent types them
        Fake::Type(key);
    Step(2);
    EXPECT_EQ(Get<InputField>("Field").Text(), "Éa Zürich, café ö");
    // Remembered before the field is switched off and on, so that the one in use afterwards can be
    // compared with it.
    const Ref<InputValidator> validator = Get<InputField>("Field").validator;
    Find("Field").SetActive(false);
    Find("Field").SetActive(true);
    EXPECT_EQ(Get<InputField>("Field").validator, validator) << "a second enabling made another";

    auto& key = Get<KeyBinding>("Key");
    key.SetKeyName("Q");
    // The second tap must not add another pair of brackets to the name or take the first pair
    // away.
    Tap("Key");
    Tap("Key");
    EXPECT_EQ(Get<Label>("Cap").Text(), "<Q>");
    // Dropping the selection ends the binding: the name loses its brackets and navigation is
    // automatic again.
    Selection::Set(nullptr);
    EXPECT_EQ(key.navigation.mode, NavigationMode::Automatic);
    EXPECT_EQ(Get<Label>("Cap").Text(), "Q");
}

} // namespace
} // namespace Marovane::UI
