#include "engine/ui/events/InputModule.h"

#include "engine/animation/Animator.h"
#include "engine/animation/RegisterTypes.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/SelectedFirst.h"
#include "engine/ui/events/EventTrigger.h"
#include "support/FakeDevices.h"
#include "support/UiTest.h"

namespace Tolvex::EventSystems {
namespace {

using testing::ElementsAre;

/// A mouse that hovers, and keys: what a target without touch would supply.
struct ScriptedInput : InputQueries {
    Vec2 MousePosition() const override { return mouse; }
    float GetAxisRaw(std::string_view axis) const override { return axis == "Horizontal" ? axes.x : axes.y; }
    bool GetButtonDown(std::string_view button) const override {
        return std::ranges::count(down, button) > 0;
    }

    Vec2 mouse = noPosition;
    Vec2 axes{0.0f};
    std::vector<std::string> down;
};

class Listener : public Component, public IPointerDownHandler, public IMoveHandler {
public:
    void OnPointerDown(PointerEventData& event) override { clickCounts.push_back(event.clickCount); }
    void OnMove(AxisEventData& event) override { moves.push_back(event.moveDir); }

    std::vector<int> clickCounts;
    std::vector<MoveDirection> moves;
};

class InputModules : public UiTest {
protected:
    // For the screens' fade.
    InputModules() { RegisterAnimationTypes(Types()); }

    static ScriptedInput& ScriptInput() {
        auto input = std::make_unique<ScriptedInput>();
        ScriptedInput& kept = *input;
        EventSystem::Current()->CurrentModule()->SetInput(std::move(input));
        return kept;
    }

    static void ShowButtons() {
        ShowScreen(R"(
- rect: Fill
  components: [!RowLayout {spacing: 20}]
  children:
    - {name: A, template: ui/PlainButton}
    - {name: Off, template: ui/PlainButton, components: [!Button3D {interactable: false}]}
    - {name: B, template: ui/PlainButton}
    - {name: C, template: ui/PlainButton}
    - {name: D, template: ui/PlainButton})");
    }

    /// A button behind a card that fades in and out with a button of its own, shown faded out; each click of
    /// either is noted in `clicked`.
    void ShowFadingCard() {
        ShowScreen(R"(
- {name: Behind, template: ui/PlainButton}
- name: Card
  rect: Fill
  components: [!Panel {}, !CanvasGroup {alpha: 0, blocksRaycasts: false, takesTaps: false}, !Animator {controller: ui/Fade}]
  children: [{name: Front, template: ui/PlainButton}])");
        for (const std::string name : {"Behind", "Front"})
            Get<Button>(name).onClick.Add([this, name] { clicked.push_back(name); });
    }

    static std::string Selected() {
        const GameObject* selected = EventSystem::Current()->CurrentSelected();
        return selected ? selected->Name() : "";
    }

    /// Pushes down for a frame and lets go; answers what is selected `framesAfter` frames later.
    std::string PressDown(ScriptedInput& input, int framesAfter) {
        input.axes = {0, -1};
        input.down = {"Vertical"};
        Step();
        input.axes = {0, 0};
        input.down = {};
        Step(framesAfter);
        return Selected();
    }

    void Record(std::string_view name) {
        auto& trigger = Find(name).AddComponent<EventTrigger>();
        for (const EnumEntry& entry : EnumEntries<EventTriggerType>())
            trigger.On(static_cast<EventTriggerType>(entry.value)).Add([this, entry] {
                heard.emplace_back(entry.name);
            });
    }

    std::vector<std::string> heard;
    std::vector<std::string> clicked;
};

TEST_F(InputModules, ATapAndADragSendTheirEventsInOrder) {
    ShowScreen("- {name: Tile, rect: {size: 100}, components: [!Panel {}]}");
    Record("Tile");

    Drag({640, 360}, {649, 360}, 1);
    EXPECT_THAT(heard, ElementsAre("PointerDown", "InitializePotentialDrag", "PointerEnter", "PointerUp",
                                   "PointerClick", "PointerExit"));

    heard.clear();
    Drag({640, 360}, {900, 360}, 1);
    EXPECT_THAT(heard, ElementsAre("PointerDown", "InitializePotentialDrag", "PointerEnter", "PointerExit",
                                   "BeginDrag", "Drag", "PointerUp", "EndDrag"));
}

TEST_F(InputModules, ADragPastTheThresholdOrACancelledTouchIsNoClick) {
    ShowScreen("- {name: Board, rect: Fill, children: [{name: Go, template: ui/PlainButton}]}");
    Record("Board");
    int clicks = 0;
    Get<Button>("Go").onClick.Add([&] { ++clicks; });

    Press({640, 360});
    MoveTo({650, 360});
    EXPECT_NE(Get<Button>("Go").CurrentState(), SelectionState::Pressed);
    Release({650, 360});
    EXPECT_THAT(heard, testing::Contains("Drop"));

    Press({640, 360});
    Fake::LoseFocus();
    Step(3);
    EXPECT_EQ(clicks, 0);
}

TEST_F(InputModules, CountsPressesThatFollowWithinThreeTenthsOfASecond) {
    ShowScreen("- {name: Tile, rect: {size: 100}, components: [!Panel {}]}");
    const auto& listener = Find("Tile").AddComponent<Listener>();

    // A tap takes three frames. A press is counted after its own event, so each shows in the next.
    for (const int framesToNext : {17, 19, 3, 3}) {
        Tap("Tile");
        Step(framesToNext - 3);
    }
    EXPECT_THAT(listener.clickCounts, ElementsAre(0, 1, 2, 1));
}

// The second tap of a double tap comes a tenth of a second after the first: on a screen that the first opened it
// presses nothing, and through one that the first closed it reaches nothing behind. Keys are not held back.
TEST_F(InputModules, AFadingScreenTakesTapsOnceFadedInAndKeepsThemFromWhatIsBehindUntilFadedOut) {
    ShowFadingCard();
    auto& fade = Get<Animator>("Card");
    const auto tapAfter = [&](int frames) {
        Step(frames);
        Tap("Front");
    };

    fade.SetBool(AnimatorId("isShowing"), true);
    tapAfter(3);
    EXPECT_THAT(clicked, ElementsAre());
    tapAfter(15);
    EXPECT_THAT(clicked, ElementsAre("Front"));

    fade.SetBool(AnimatorId("isShowing"), false);
    tapAfter(1);
    EXPECT_THAT(clicked, ElementsAre("Front"));
    tapAfter(10);
    EXPECT_THAT(clicked, ElementsAre("Front", "Behind"));

    fade.SetBool(AnimatorId("isShowing"), true);
    Step();
    Get<Button>("Front").Select();
    ScriptInput().down = {"Submit"};
    Step();
    EXPECT_THAT(clicked, ElementsAre("Front", "Behind", "Front"));
}

// Escape may close a screen between the press of a tap and its release: the control that was pressed answers
// nothing, not even with its sound, and what lies behind the closing screen does not take the release either.
TEST_F(InputModules, ATapThatAScreenClosesUnderIsNoClick) {
    ShowFadingCard();
    Record("Front");
    auto& fade = Get<Animator>("Card");
    fade.SetBool(AnimatorId("isShowing"), true);
    Step(20);

    Press(CenterOf("Front"));
    fade.SetBool(AnimatorId("isShowing"), false);
    Step();
    Release(CenterOf("Front"));
    EXPECT_THAT(clicked, ElementsAre());
    EXPECT_THAT(heard, testing::Not(testing::Contains("PointerClick")));

    // Shown again, it answers as before.
    Step(20);
    fade.SetBool(AnimatorId("isShowing"), true);
    Step(20);
    Tap("Front");
    EXPECT_THAT(clicked, ElementsAre("Front"));
}

// A card that its own button closes lets the player's next tap through at once, to the town behind it, while it
// fades out: only the second tap of a double tap, where the closing tap landed, is kept from what lies behind.
TEST_F(InputModules, AClosingScreenKeepsBackOnlyTheSecondTapOfADoubleTap) {
    const struct {
        const char* name;
        Vec2 offset; ///< Of the next tap from the closing one, in pixels.
        int framesAfter;
        bool reachesBehind;
    } cases[] = {
        {"a tap elsewhere at once reaches what lies behind", {-400, 0}, 1, true},
        {"a tap on the card's other side at once reaches what lies behind", {-150, -100}, 1, true},
        {"the second tap of a double tap reaches nothing", {0, 0}, 1, false},
        {"nor does one that a finger lands a little off", {20, -12}, 4, false},
        {"once faded out, a tap there reaches what lies behind", {0, 0}, 20, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& screen = ShowScreen(R"(
- {name: Town, rect: Fill, components: [!Panel {}, !Button {}]}
- name: Card
  rect: {size: [480, 320]}
  components: [!Panel {}, !CanvasGroup {alpha: 0, blocksRaycasts: false, takesTaps: false}, !Animator {controller: ui/Fade}]
  children: [{name: Close, template: ui/PlainButton, rect: {anchor: TopRight, margin: 16}}])");
        auto& fade = Get<Animator>("Card");
        Get<Button>("Close").onClick.Add([&fade] { fade.SetBool(AnimatorId("isShowing"), false); });
        int townTaps = 0;
        Get<Button>("Town").onClick.Add([&townTaps] { ++townTaps; });
        fade.SetBool(AnimatorId("isShowing"), true);
        Step(20);

        Tap("Close");
        ASSERT_EQ(townTaps, 0);
        Step(c.framesAfter);
        Tap(CenterOf("Close") + c.offset);
        EXPECT_EQ(townTaps, c.reachesBehind ? 1 : 0);

        screen.DestroyNow();
    }
}

TEST_F(InputModules, AHeldDirectionRepeatsAndAFreshPressMovesAtOnce) {
    ShowButtons();
    ScriptedInput& input = ScriptInput();
    Get<Button>("A").Select();

    input.axes = {1, 0};
    input.down = {"Horizontal"};
    Step();
    EXPECT_EQ(Selected(), "B");
    Step();
    EXPECT_EQ(Selected(), "C");

    input.down = {};
    Step(5);
    EXPECT_EQ(Selected(), "C");
    Step(2);
    EXPECT_EQ(Selected(), "D");

    Record("D");
    input.axes = {0, 0};
    input.down = {"Submit", "Cancel"};
    Step();
    EXPECT_THAT(heard, ElementsAre("UpdateSelected", "Submit", "Cancel"));
}

TEST_F(InputModules, AWeakAxisMovesNowhereUntilItIsFreshlyPressed) {
    ShowScreen("- {name: Tile, rect: Fill}");
    const auto& listener = Find("Tile").AddComponent<Listener>();
    EventSystem::Current()->SetSelected(&Find("Tile"));
    ScriptedInput& input = ScriptInput();

    input.axes = {0.5f, 0.3f};
    Step(7);
    input.down = {"Horizontal", "Vertical"};
    Step();
    EXPECT_THAT(listener.moves, ElementsAre(MoveDirection::None, MoveDirection::Up));
}

// A control that its screen took away with it, or that can no longer be used, is no selection: the first press
// selects what the screen in its place offers first, as the title's Play gives way to the careers.
TEST_F(InputModules, AFreshPressFromAControlThatIsGoneSelectsWhatIsOfferedFirst) {
    ShowButtons();
    ScriptedInput& input = ScriptInput();
    EventSystem::Current()->firstSelected = &Find("C");

    // The first is hidden once selected; the second is selected while it is switched off.
    for (const std::string gone : {"A", "Off"}) {
        SCOPED_TRACE(gone);
        EventSystem::Current()->SetSelected(&Find(gone));
        if (gone == "A")
            Find(gone).SetActive(false);

        input.axes = {1, 0};
        input.down = {"Horizontal"};
        Step();
        EXPECT_EQ(Selected(), "C");

        input.axes = {0, 0};
        input.down = {};
        Step(8);
    }

    // What is offered first but switched off, as the shop's Buy is when the florins do not reach, is passed by.
    EventSystem::Current()->firstSelected = &Find("Off");
    EventSystem::Current()->SetSelected(nullptr);
    input.axes = {1, 0};
    input.down = {"Horizontal"};
    Step();
    EXPECT_NE(Selected(), "Off");
}

// A screen may show what it offers first before it can be pressed, as the careers show a slot's Continue while
// the slot is still being read. A first press in that while selects it once it can be pressed, so that a push
// made as the screen appears is not lost; a press long before it does not move the selection later.
TEST_F(InputModules, AFirstPressWaitsAMomentForWhatTheScreenOffersFirst) {
    struct Case {
        int framesUntilUsable;
        std::string selected;
    };
    ShowButtons();
    ScriptedInput& input = ScriptInput();
    for (const auto& [framesUntilUsable, selected] : {Case{1, "Off"}, Case{30, "Off"}, Case{120, ""}}) {
        SCOPED_TRACE(framesUntilUsable);
        EventSystem::Current()->firstSelected = &Find("Off");
        EventSystem::Current()->SetSelected(nullptr);

        input.axes = {0, -1};
        input.down = {"Vertical"};
        Step();
        input.axes = {0, 0};
        input.down = {};
        EXPECT_EQ(Selected(), "");

        Step(framesUntilUsable);
        Get<Button>("Off").SetInteractable(true);
        Step(2);
        EXPECT_EQ(Selected(), selected);
        Get<Button>("Off").SetInteractable(false);
    }
}

TEST_F(InputModules, WhatAScreenOffersFirstGivesWayToTheScreenOverItAndComesBackAfter) {
    ShowButtons();
    ScriptedInput& input = ScriptInput();
    Find("B").AddComponent<SelectedFirst>();
    Find("D").AddComponent<SelectedFirst>(); // As a screen shown over the first would offer.

    const auto pressed = [&] { return PressDown(input, 8); };
    EXPECT_EQ(pressed(), "D");
    Find("D").SetActive(false);
    EXPECT_EQ(pressed(), "B");
}

// The art book's list gives way to its viewer, and comes back before the viewer has gone: once both have gone, the
// screen below them offers its own again.
TEST_F(InputModules, WhatAScreenOffersFirstComesBackHoweverTheScreensOverItCameAndWent) {
    ShowButtons();
    ScriptedInput& input = ScriptInput();
    const auto pressed = [&] { return PressDown(input, 8); };
    Find("B").AddComponent<SelectedFirst>();
    Find("C").AddComponent<SelectedFirst>();
    Find("C").SetActive(false);
    Find("D").AddComponent<SelectedFirst>();
    EXPECT_EQ(pressed(), "D");

    Find("C").SetActive(true);
    Find("D").SetActive(false);
    EXPECT_EQ(pressed(), "C");
    Find("C").SetActive(false);
    EXPECT_EQ(pressed(), "B");

    // And again, from nothing selected.
    Find("D").SetActive(true);
    Find("C").SetActive(true);
    Find("D").SetActive(false);
    Find("C").SetActive(false);
    EventSystem::Current()->SetSelected(nullptr);
    EXPECT_EQ(pressed(), "B");
}

// The settings stay up a while once they have faded out, before they go. A control that was tapped on them, as
// their Cancel, is no selection in that while, nor is what they offer first: the first press of an arrow selects
// what the pause below them offers, which is shown again.
TEST_F(InputModules, AFreshPressPassesOverAScreenThatHasFadedOutButNotYetGone) {
    for (const char* name : {"Pause", "Settings"})
        ShowScreen(fmt::format(R"(
- name: {0}
  rect: Fill
  components: [!Panel {{}}, !CanvasGroup {{alpha: 0, blocksRaycasts: false, takesTaps: false}}, !Animator {{controller: ui/Fade}}]
  children:
    - {{name: {0} First, template: ui/PlainButton, components: [!SelectedFirst]}}
    - {{name: {0} Next, rect: {{position: [0, -100]}}, template: ui/PlainButton}})",
                               name));
    ScriptedInput& input = ScriptInput();
    const auto pressDown = [&] { return PressDown(input, 1); };
    Get<Animator>("Settings").SetBool(AnimatorId("isShowing"), true);
    Step(20);
    EventSystem::Current()->SetSelected(&Find("Settings Next"));

    Get<Animator>("Settings").SetBool(AnimatorId("isShowing"), false);
    Get<Animator>("Pause").SetBool(AnimatorId("isShowing"), true);
    Step(20);
    EXPECT_EQ(pressDown(), "Pause First");
    EXPECT_EQ(pressDown(), "Pause Next");

    // While a screen fades in, the first press selects what it offers.
    Get<Animator>("Settings").SetBool(AnimatorId("isShowing"), true);
    Step();
    EventSystem::Current()->SetSelected(nullptr);
    EXPECT_EQ(pressDown(), "Settings First");
}

TEST_F(InputModules, HoveringOntoAnotherObjectClearsTheSelection) {
    ShowButtons();
    ScriptedInput& input = ScriptInput();
    Get<Button>("A").Select();

    for (const Vec2 point : {CenterOf("B"), CenterOf("B") + 5.0f}) {
        input.mouse = point;
        Step();
    }
    EXPECT_EQ(Selected(), "A");
    EXPECT_EQ(Get<Button>("B").CurrentState(), SelectionState::Highlighted);

    input.mouse = CenterOf("C");
    Step();
    EXPECT_EQ(Selected(), "");
    EXPECT_EQ(Get<Button>("B").CurrentState(), SelectionState::Normal);
}

} // namespace
} // namespace Tolvex::EventSystems
