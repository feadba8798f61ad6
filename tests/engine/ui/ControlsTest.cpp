#include "engine/ui/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Slider.h"
#include "support/FakeDevices.h"
#include "support/UiTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;

class Controls : public UiTest {
protected:
    /// Twenty rows of 64 points, 8 apart, in a view 300 high.
    static ScrollView& ShowList() {
        std::string rows;
        for (int i = 0; i < 20; ++i)
            rows += fmt::format("{{name: Row{}, template: ui/ListRow}}, ", i);
        ShowScreen(
            "- {name: List, template: ui/ScrollView, rect: {size: 300}, overrides: {Content: {children: [" +
            rows + "]}}}");
        return Get<ScrollView>("List");
    }

    static InputField& ShowField() {
        ShowScreen("- {template: ui/Card}\n- {name: Field, template: ui/InputField, rect: {width: 200}}");
        Tap("Field");
        return Get<InputField>("Field");
    }

    static void Type(const char* text) {
        Fake::Type(text);
        Step();
    }

    static void PressKey(SDL_Keycode key, Uint16 modifiers = KMOD_NONE) {
        SDL_Event event{
            .key = {.type = SDL_KEYDOWN, .keysym = {SDL_GetScancodeFromKey(key), key, modifiers}}};
        SDL_PushEvent(&event);
        Step();
    }
};

TEST_F(Controls, AButtonGoesThroughItsStatesAndObeysItsGroup) {
    using enum SelectionState;
    GameObject& screen = ShowScreen("- {name: Go, template: ui/PrimaryButton}");
    std::vector<SelectionState> states;
    int clicks = 0;
    Get<Button>("Go").onStateChanged.Add([&](SelectionState state, bool) { states.push_back(state); });
    Get<Button>("Go").onClick.Add([&] { ++clicks; });

    // What a tap selects shows no selection, and no hover either; what the keys select does.
    Tap("Go");
    Tap(Vec2(5, 5));
    Get<Button>("Go").Select();
    EventSystem::Current()->SetSteeredByKeys(true);
    EventSystem::Current()->SetSteeredByKeys(false);
    screen.RequireComponent<CanvasGroup>().SetInteractable(false);
    Tap("Go");
    EXPECT_THAT(states, ElementsAre(Pressed, Normal, Selected, Normal, Disabled));
    EXPECT_EQ(clicks, 1);
    screen.DestroyNow();
}

TEST_F(Controls, AScreenMayBeDestroyedFromItsOwnButton) {
    GameObject& screen = ShowScreen("- {name: Go, template: ui/PrimaryButton}");
    Get<Button>("Go").onClick.Add([&] { screen.DestroyNow(); });
    Tap("Go");
    Tap(Vec2(640, 360));
    EXPECT_TRUE(Canvas::AllCanvases().empty());
    EXPECT_EQ(EventSystem::Current()->CurrentSelected(), nullptr);
}

TEST_F(Controls, AutomaticNavigationKeepsToWhatATapReachesAndARowToItself) {
    // A shelf of three wares with a tab over its right end, a button below, and beside that the hidden fold of a
    // screen.
    ShowScreen(R"(
- {name: Tab, template: ui/PlainButton, rect: {size: [80, 40], position: [260, 100]}}
- name: Fold
  rect: Fill
  components: [!CanvasGroup {alpha: 0, blocksRaycasts: false}]
  children:
    - {name: Unfold, template: ui/PlainButton, rect: {size: [80, 40], position: [-140, -220]}}
- name: Row
  rect: {size: [480, 100]}
  components: [!RowLayout {spacing: 20}]
  children:
    - {name: A, template: ui/PlainButton, components: [!Button3D {navigation: {staysInRow: true}}]}
    - {name: B, template: ui/PlainButton, components: [!Button3D {navigation: {staysInRow: true}}]}
    - {name: C, template: ui/PlainButton, components: [!Button3D {navigation: {staysInRow: true}}]}
- {name: Loose, template: ui/PlainButton, rect: {size: [80, 40], position: [0, -220]}})");

    struct Case {
        const char* from;
        MoveDirection direction;
        const char* to;
    };
    for (const auto& [from, direction, to] : {
             Case{"A", MoveDirection::Right, "B"},
             Case{"C", MoveDirection::Left, "B"},
             Case{"C", MoveDirection::Right, ""}, // Not the tab, up and to the side.
             Case{"A", MoveDirection::Left, ""},
             Case{"C", MoveDirection::Up, "Tab"},
             Case{"B", MoveDirection::Down, "Loose"},
             Case{"Loose", MoveDirection::Left, "A"}, // Not the hidden fold, nearer as it is.
             Case{"Loose", MoveDirection::Up, "B"},
         }) {
        SCOPED_TRACE(fmt::format("{} {}", from, static_cast<int>(direction)));
        const Selectable* next = Get<Button>(from).FindSelectableOn(direction);
        EXPECT_EQ(next ? next->Owner().Name() : "", to);
    }
}

TEST_F(Controls, AGridsRowIsWhatLiesLevelWithIt) {
    // Five tiles in rows of three: the last row is short. Below them, a button near and to the side of the short row, and one
    // farther, straight down from its second tile.
    ShowScreen(R"(
- name: Grid
  rect: {size: [300, 200]}
  components: [!GridLayout {cellSize: [100, 100], align: TopLeft}]
  children:
    - {name: A, template: ui/PlainButton, components: [!Button3D {navigation: {staysInRow: true}}]}
    - {name: B, template: ui/PlainButton, components: [!Button3D {navigation: {staysInRow: true}}]}
    - {name: C, template: ui/PlainButton, components: [!Button3D {navigation: {staysInRow: true}}]}
    - {name: D, template: ui/PlainButton, components: [!Button3D {navigation: {staysInRow: true}}]}
    - {name: E, template: ui/PlainButton, components: [!Button3D {navigation: {staysInRow: true}}]}
- {name: Below, template: ui/PlainButton, rect: {size: [80, 40], position: [-60, -125]}}
- {name: Beyond, template: ui/PlainButton, rect: {size: [80, 40], position: [20, -300]}})");

    struct Case {
        const char* from;
        MoveDirection direction;
        const char* to;
    };
    for (const auto& [from, direction, to] : {
             Case{"E", MoveDirection::Right, ""}, // Not C, up and to the side.
             Case{"D", MoveDirection::Right, "E"}, Case{"D", MoveDirection::Left, ""},
             Case{"C", MoveDirection::Right, ""}, Case{"B", MoveDirection::Right, "C"},
             Case{"E", MoveDirection::Up, "B"}, Case{"C", MoveDirection::Down, "E"},
             Case{"E", MoveDirection::Down, "Beyond"}, // Not Below, nearer as it is.
         }) {
        SCOPED_TRACE(fmt::format("{} {}", from, static_cast<int>(direction)));
        const Selectable* next = Get<Button>(from).FindSelectableOn(direction);
        EXPECT_EQ(next ? next->Owner().Name() : "", to);
    }
}

// The rows that a list has scrolled out of sight are no way on from a control outside it, as from the bag's button
// over its shelf, which would otherwise go up into the rows scrolled away above; from the row next to them they are,
// and the list follows.
TEST_F(Controls, NavigationFromOutsideAListPassesOverTheRowsThatItHasScrolledAway) {
    std::string rows;
    for (int i = 0; i < 20; ++i)
        rows += fmt::format("{{name: Row{}, template: ui/ListRow}}, ", i);
    ShowScreen(
        "- {name: Over, template: ui/PlainButton, rect: {size: [80, 40], position: [0, 190]}}\n"
        "- {name: List, template: ui/ScrollView, rect: {size: 300}, overrides: {Content: {children: [" +
        rows + "]}}}");
    Get<ScrollView>("List").Reveal(Get<RectTransform>("Row19"));
    Step();

    struct Case {
        const char* from;
        MoveDirection direction;
        const char* to;
    };
    for (const auto& [from, direction, to] : {
             Case{"Over", MoveDirection::Up, ""},
             Case{"Over", MoveDirection::Down, "Row16"}, // The first in sight, not the nearer one above it.
             Case{"Row16", MoveDirection::Up, "Row15"},
             Case{"Row15", MoveDirection::Up, "Row14"}, // Out of sight, and next to it.
             Case{"Row15", MoveDirection::Down, "Row16"},
         }) {
        SCOPED_TRACE(fmt::format("{} {}", from, static_cast<int>(direction)));
        const Selectable* next = Get<Button>(from).FindSelectableOn(direction);
        EXPECT_EQ(next ? next->Owner().Name() : "", to);
    }
}

TEST_F(Controls, ASliderJumpsToAPressFollowsADragAndStaysInRange) {
    ShowScreen("- {name: Size, template: ui/Slider, rect: {width: 232}, components: [!Slider {maxValue: 10, "
               "wholeNumbers: true}]}");
    auto& slider = Get<Slider>("Size");
    std::vector<float> heard;
    slider.onValueChanged.Add([&](float value) { heard.push_back(value); });

    Tap(Vec2(642, 360));
    Tap(Vec2(654, 360)); // On the handle, off its centre.
    Drag({640, 360}, {1000, 100}, 1);
    slider.SetValueWithoutNotify(-3.0f);
    EXPECT_THAT(heard, ElementsAre(5.0f, 10.0f));
    EXPECT_EQ(slider.Value(), 0.0f);
    EXPECT_NEAR(CenterOf("Handle").x, 540.0f, 0.1f);
}

// Stepped by the keys, a volume lands on whole tenths, which the options file writes as "0.7" rather than the
// "0.6999999" that adding tenths gathers; from between two marks a step goes to the next, and the ends hold.
TEST_F(Controls, ASliderSteppedByTheKeysLandsOnItsMarks) {
    ShowScreen("- {name: Volume, template: ui/Slider, rect: {width: 232}}");
    auto& slider = Get<Slider>("Volume");
    EventSystem::Current()->SetSelected(&slider.Owner());
    const auto press = [&](SDL_Scancode key) {
        Fake::KeyDown(key);
        Step();
        Fake::KeyUp(key);
        Step();
        return fmt::to_string(slider.Value());
    };
    const auto step = [&](SDL_Scancode key, float from) {
        slider.SetValueWithoutNotify(from);
        return press(key);
    };

    std::vector<std::string> heard;
    slider.SetValueWithoutNotify(1.0f);
    for (int i = 0; i < 5; ++i)
        heard.push_back(press(SDL_SCANCODE_LEFT));
    EXPECT_THAT(heard, ElementsAre("0.9", "0.8", "0.7", "0.6", "0.5"));
    EXPECT_EQ(step(SDL_SCANCODE_LEFT, 0.7f), "0.6");
    EXPECT_EQ(step(SDL_SCANCODE_RIGHT, 0.43f), "0.5");
    EXPECT_EQ(step(SDL_SCANCODE_LEFT, 0.43f), "0.4");
    EXPECT_EQ(step(SDL_SCANCODE_RIGHT, 0.6999999f), "0.8") << "a value a hair under a mark counts as on it";
    EXPECT_EQ(step(SDL_SCANCODE_LEFT, 0.0f), "0");
    EXPECT_EQ(step(SDL_SCANCODE_RIGHT, 1.0f), "1");
}

TEST_F(Controls, AFlickCoastsAndClicksNothing) {
    ScrollView& list = ShowList();
    int clicks = 0;
    for (Button* row : list.Owner().GetComponentsInChildren<Button>())
        row->onClick.Add([&] { ++clicks; });

    Drag({640, 260}, {640, 360});
    const float atRelease = list.Offset().y;
    StepSeconds(3.0);
    EXPECT_GT(list.Offset().y, atRelease + 100.0f);
    EXPECT_NEAR(Get<Scrollbar>("Scrollbar").Value(), 1.0f - list.Offset().y / 1148.0f, 0.001f);

    Tap(Vec2(640, 540)); // A row lies here, but outside the mask.
    EXPECT_EQ(clicks, 0);
}

TEST_F(Controls, AListSpringsBackAndFollowsTheWheelAndItsBar) {
    ScrollView& list = ShowList();
    Drag({640, 480}, {640, 230});
    EXPECT_LT(list.Offset().y, -20.0f);
    StepSeconds(2.0);
    EXPECT_NEAR(list.Offset().y, 0.0f, 0.5f);

    Fake::MouseMove({640, 360});
    Fake::Wheel(-2);
    Step();
    EXPECT_NEAR(list.Offset().y, 128.0f, 0.5f);

    Drag(CenterOf("Handle"), {800, 10});
    EXPECT_NEAR(list.Offset().y, 1148.0f, 0.5f);

    list.Reveal(Get<RectTransform>("Row1"));
    EXPECT_NEAR(list.Offset().y, 80.0f, 0.5f);
}

TEST_F(Controls, AListFollowsTheKeysSelectionButNotThePointers) {
    ScrollView& list = ShowList();
    EventSystem& events = *EventSystem::Current();

    // What the pointer selects stays where the finger left the list.
    events.SetSelected(&Get<RectTransform>("Row10").Owner());
    Step();
    EXPECT_NEAR(list.Offset().y, 0.0f, 0.5f);

    // Row 10 spans 728 to 792 of a view 300 high; each move of the keys scrolls no further than it shows.
    events.SetSteeredByKeys(true);
    events.SetSelected(&Get<RectTransform>("Row19").Owner());
    Step();
    EXPECT_NEAR(list.Offset().y, 1140.0f, 0.5f) << "the last row shows whole";
    events.SetSelected(&Get<RectTransform>("Row10").Owner());
    Step();
    EXPECT_NEAR(list.Offset().y, 728.0f, 0.5f);
    events.SetSelected(&Get<RectTransform>("Row11").Owner());
    Step();
    EXPECT_NEAR(list.Offset().y, 728.0f, 0.5f) << "a row in view moves nothing";

    // A drag after a move is the player's own, and the selection does not pull the list back.
    Fake::MouseMove({640, 360});
    Fake::Wheel(2);
    Step();
    StepSeconds(0.5);
    EXPECT_NEAR(list.Offset().y, 600.0f, 0.5f);
}

TEST_F(Controls, AFieldEditsByLetterWordAndClipboard) {
    InputField& field = ShowField();
    Type("blue cafe\u0301");
    PressKey(SDLK_BACKSPACE);
    EXPECT_EQ(field.Text(), "blue caf") << "a letter goes with its accent";

    PressKey(SDLK_LEFT, KMOD_LCTRL | KMOD_LSHIFT);
    PressKey(SDLK_x, KMOD_LCTRL);
    PressKey(SDLK_HOME);
    PressKey(SDLK_v, KMOD_LCTRL);
    Type("<b>");
    EXPECT_EQ(Get<Label>("Text").PlainText(), "caf<b>blue ");

    std::string submitted;
    field.onSubmit.Add([&](std::string text) { submitted = text; });
    PressKey(SDLK_RETURN);
    Type("unheard");
    EXPECT_EQ(submitted, "caf<b>blue ");

    Tap("Field");
    Type("new");
    EXPECT_EQ(field.Text(), "new");
    PressKey(SDLK_ESCAPE);
    EXPECT_EQ(field.Text(), submitted);
    EXPECT_FALSE(field.IsFocused());
}

TEST_F(Controls, AFieldSelectsByADragThatStraysOffIt) {
    InputField& field = ShowField();
    Type("old name");
    StepSeconds(0.5);
    Drag({730, 360}, {400, 300});
    Type("new");
    EXPECT_EQ(field.Text(), "new");

    Tap(Vec2(5, 5));
    EXPECT_FALSE(field.IsFocused());
}

TEST_F(Controls, AFieldInsertsWhatItsValidatorAnswersUpToItsLimit) {
    struct Shouting : InputValidator {
        char32_t Validate(std::u32string_view, int, char32_t character) const override {
            return character == U'x' ? 0 : std::toupper(static_cast<int>(character));
        }
    };
    InputField& field = ShowField();
    field.validator = std::make_shared<Shouting>();
    field.characterLimit = 3;

    Clipboard::SetText("ax\nbcd");
    PressKey(SDLK_v, KMOD_LCTRL);
    EXPECT_EQ(field.Text(), "ABC");
}

TEST_F(Controls, AFieldShowsACompositionAndKeepsItsCaretInView) {
    InputField& field = ShowField();
    field.SetText(std::string(500, 'm'));
    SDL_Event composing{.edit = {.type = SDL_TEXTEDITING, .text = "ka", .start = 2}};
    SDL_PushEvent(&composing);
    Step();
    EXPECT_TRUE(Get<Label>("Text").Text().ends_with("mka"));
    EXPECT_TRUE(field.Text().ends_with("mm"));
    EXPECT_TRUE(ScreenArea("Viewport").Contains(CenterOf("Caret")));

    Type("か");
    EXPECT_TRUE(field.Text().ends_with("mか"));
    Tap(Vec2(5, 5));
    EXPECT_FALSE(field.IsFocused());
}

} // namespace
} // namespace Engine
