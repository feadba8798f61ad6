/*
 * Tests small components that adjust order, size, shadows, selection or scrolling of the objects
 * they sit on. Each test builds its scene from YAML, changes one thing, such as the active state,
 * the selection or a position, steps frames where the component needs them, and compares names or
 * numbers that follow from the sizes in the YAML. Where a test runs several cases with the same
 * object names, it removes the screen and clears the selection between them.
 */
#include "engine/graphics/MeshRenderer.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Scrollbar.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/layout/GridLayout.h"
#include "game/contracts/DeclareAliases.h"
#include "game/core/injection/Inject.h"
#include "game/widgets/displays/GridSizeFitter.h"
#include "game/widgets/displays/SmoothSliderMovement.h"
#include "game/widgets/navigation/ScrollviewSelectionAutoScroll.h"
#include "game/widgets/navigation/SelectNewOnDisable.h"
#include "game/widgets/space/DisableChildShadowcasting.h"
#include "game/widgets/space/UI_ScrollSlider.h"
#include "support/UiTest.h"

namespace Marovane::UI {
namespace {

// The small components that screens and 3D interface pieces carry.
class SceneComponents : public UiTest {
protected:
    SceneComponents() { DeclareAliases(); }

    // Names in sibling order, with inactive children included, which the first check in the order
    // test relies on.
    static std::vector<std::string> ChildNames(const GameObject& parent) {
        std::vector<std::string> names;
        for (const GameObject* child : parent.Children())
            names.push_back(child->Name());
        return names;
    }

    // Null while nothing is selected, so check it before using the name.
    static const GameObject* Selected() { return EventSystem::Current()->CurrentSelected(); }
};

TEST_F(SceneComponents, AnElementThatEnforcesTheBottomIsLastEachTimeItIsEnabled) {
    GameObject& screen =
        ShowScreen(R"(- {name: Note, active: false, components: [!EnforceBottomInHierarchy {}]}
- {name: Card}
- {name: Button})");
    EXPECT_EQ(ChildNames(screen), (std::vector<std::string>{"Note", "Card", "Button"})) << "not while off";

    Find("Note").SetActive(true);
    EXPECT_EQ(ChildNames(screen), (std::vector<std::string>{"Card", "Button", "Note"}));

    Find("Note").SetActive(false);
    // Late joins behind Note, so Note is no longer last; enabling it again must move it once more.
    SpawnYaml("{name: Late}").SetParent(&screen);
    Find("Note").SetActive(true);
    EXPECT_EQ(ChildNames(screen), (std::vector<std::string>{"Card", "Button", "Late", "Note"}));
}

// The slider writes its height to the property _Height of the renderers in its list. D is a child
// like the others but not in the list, so it stays at 0: the list decides, not the hierarchy.
TEST_F(SceneComponents, AScrollSliderStretchesEachOfItsRenderersToItsRectangle) {
    ShowScreen(R"(- name: Bar
  rect: {size: [40, 2.2]}
  components: [!UI_ScrollSlider {renderers: [A, B, C], anchor: Knob}]
  children:
    - {name: A, components: [!MeshRenderer {}]}
    - {name: B, components: [!MeshRenderer {}]}
    - {name: C, components: [!MeshRenderer {}]}
    - {name: D, components: [!MeshRenderer {}]}
- {name: Knob, rect: {size: 1, anchor: BottomLeft}})");
    static const PropertyId height("_Height");
    for (const char* name : {"A", "B", "C"}) {
        SCOPED_TRACE(name);
        EXPECT_NEAR(Get<MeshRenderer>(name).Properties().GetFloat(height), 2.0f, 1e-5f);
    }
    EXPECT_EQ(Get<MeshRenderer>("D").Properties().GetFloat(height), 0.0f);
    // Knob is anchored to the bottom left by its own YAML, so it can stand at the bar's position
    // only because the slider moved it.
    EXPECT_EQ(Find("Knob").GetTransform().Position(), Find("Bar").GetTransform().Position());

    // One added later is stretched in the next frame.
    auto& slider = Get<UI_ScrollSlider>("Bar");
    slider.renderers.emplace_back(&Get<MeshRenderer>("D"));
    slider.conversionFactor = 2.0f;
    Step();
    // The figures fit the height divided by conversionFactor, less 0.2: 2.2 / 2 - 0.2 = 0.9 here,
    // and 2.2 - 0.2 = 2.0 for the check further up.
    EXPECT_NEAR(Get<MeshRenderer>("D").Properties().GetFloat(height), 0.9f, 1e-5f);
}

// Only what is there and active when they are created is changed: a piece added later keeps its own say.
TEST_F(SceneComponents, PiecesInTheTownThrowNoShadowAndTheFakeShadeIsNotDrawn) {
    ShowScreen(R"(- name: Piece
  components: [!MeshRenderer {}, !DisableChildShadowcasting {}]
  children:
    - {name: Face, components: [!MeshRenderer {}]}
    - {name: Spare, active: false, components: [!MeshRenderer {}]}
- {name: Shade, components: [!MeshRenderer {}, !DisableFakeAOMobile {}]}
- {name: Beside, components: [!MeshRenderer {}]})");
    // The component changes the object it sits on as well as the child below it.
    EXPECT_FALSE(Get<MeshRenderer>("Piece").castsShadows);
    EXPECT_FALSE(Get<MeshRenderer>("Face").castsShadows);
    EXPECT_TRUE(Get<MeshRenderer>("Spare").castsShadows) << "inactive when the piece was made";
    // Beside carries neither component and shows that objects next to them are left alone.
    EXPECT_TRUE(Get<MeshRenderer>("Beside").castsShadows);

    EXPECT_FALSE(Get<MeshRenderer>("Shade").IsEnabled());
    EXPECT_TRUE(Get<MeshRenderer>("Beside").IsEnabled());
}

TEST_F(SceneComponents, AControlSwitchedOffWhileSelectedHandsTheSelectionOn) {
    // Middle is switched off in every case. The last two end with the selection where it was, once
    // because no candidate was found and once because Middle did not hold it.
    const struct {
        const char* name;
        const char* extra;    // Fields of the component.
        const char* select;   // Before the switch.
        const char* expected; // Selected after it.
    } cases[] = {
        {"nothing above, so the one to the left", "", "Middle", "Left"},
        {"a specific control wins", "useSpecific: true, specific: Far", "Middle", "Far"},
        {"a recorded sibling when navigation finds none", "prioritization: [nextChild]", "Middle", "Right"},
        {"unknown words yield nothing, and the selection stays", "prioritization: [sideways]", "Middle",
         "Middle"},
        {"not selected, so nothing is chosen", "", "Far", "Far"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // In "{{{}}}" the outer pairs are literal braces and the inner pair takes c.extra, so the
        // second case reads "!SelectNewOnDisable {useSpecific: true, specific: Far}".
        GameObject& screen = ShowScreen(fmt::format(R"(- name: Row
  rect: {{anchor: Center, size: [400, 56]}}
  components: [!RowLayout {{spacing: 16}}]
  children:
    - {{name: Left, rect: {{width: 80}}, components: [!Panel {{}}, !Button {{}}]}}
    - {{name: Middle, rect: {{width: 80}}, components: [!Panel {{}}, !Button {{}}, !SelectNewOnDisable {{{}}}]}}
    - {{name: Right, rect: {{width: 80}}, components: [!Panel {{}}, !Button {{}}]}}
- {{name: Far, rect: {{anchor: BottomRight, size: 80}}, components: [!Panel {{}}, !Button {{}}]}})",
                                                    c.extra));
        Get<Selectable>(c.select).Select();
        Step(2);

        Find("Middle").SetActive(false);
        Step();
        // Stops here if the selection was lost, as the next line reads its name.
        ASSERT_TRUE(Selected());
        EXPECT_EQ(Selected()->Name(), c.expected);

        // The cases share their names and the one event system, so the old row and its selection
        // must be gone before the next screen is built.
        screen.Destroy();
        EventSystem::Current()->SetSelected(nullptr);
        Step();
    }
}

TEST_F(SceneComponents, AScrollViewFollowsItsSelectionAndSaysWhereItsBarBringsItIntoView) {
    // Ten rows of 100 in a view of 400: the bar's travel covers 600.
    ShowScreen(R"(- name: List
  rect: {anchor: Center, size: [300, 400]}
  components: [!ScrollviewSelectionAutoScroll {content: Content, viewport: List, padding: 10}]
  children:
    - name: Content
      rect: {anchor: TopEdge, height: Fit}
      components: [!ColumnLayout {}]
      children:
        - {name: Row 0, rect: {height: 100}, components: [!Panel {}, !Button {}]}
        - {name: Row 1, rect: {height: 100}, components: [!Panel {}, !Button {}]}
        - {name: Row 2, rect: {height: 100}, components: [!Panel {}, !Button {}]}
        - {name: Row 3, rect: {height: 100}, components: [!Panel {}, !Button {}]}
        - {name: Row 4, rect: {height: 100}, components: [!Panel {}, !Button {}]}
        - {name: Row 5, rect: {height: 100}, components: [!Panel {}, !Button {}]}
        - {name: Row 6, rect: {height: 100}, components: [!Panel {}, !Button {}]}
        - {name: Row 7, rect: {height: 100}, components: [!Panel {}, !Button {}]}
        - {name: Row 8, rect: {height: 100}, components: [!Panel {}, !Button {}]}
        - {name: Row 9, rect: {height: 100}, components: [!Panel {}, !Button {}]}
)");
    const auto& scroll = Get<ScrollviewSelectionAutoScroll>("List");
    EXPECT_EQ(scroll.GetValue(true), 0.0f) << "nothing is selected yet";

    // The argument of GetValue picks the edge. For Row 3, from 300 to 400, true puts its top with
    // the padding at the top of the view: scrolled by 300 - 10 = 290, so 1 - 290 / 600. With false
    // its bottom meets the view's bottom: 400 + 10 - 400 = 10, so 590 / 600. Row 0 would need less
    // than 0 and Row 9 more than 600, hence the clamping.
    const struct {
        const char* row;
        float up;
        float down;
    } cases[] = {
        {"Row 0", 1.0f, 1.0f},                        // At the top: both clamped.
        {"Row 3", 1.0f - 290.0f / 600, 590.0f / 600}, // Its middle lies 350 down.
        {"Row 9", 0.0f, 0.0f},                        // At the bottom: both clamped.
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        Get<Selectable>(c.row).Select();
        Step();
        // The component takes up the selection in the frame stepped above; without this check the
        // values below could belong to the previous row.
        ASSERT_EQ(scroll.Selected(), &Find(c.row).GetTransform());
        EXPECT_NEAR(scroll.GetValue(true), c.up, 1e-4f);
        EXPECT_NEAR(scroll.GetValue(false), c.down, 1e-4f);
    }
}

TEST_F(SceneComponents, WithAGamepadTheScrollViewBringsTheSelectionIntoView) {
    // Stands in for whatever reports the kind of input in use, and lives on this test's stack.
    struct Gamepad final : IActuationSelector {
        ActuationScheme Current() override { return ActuationScheme::Gamepad; }
    } gamepad;

    std::string rows;
    for (int i = 0; i < 10; ++i)
        rows += fmt::format("            - {{name: Row {}, rect: {{height: 100}}, components: [!Panel {{}}, "
                            "!Button {{}}]}}\n",
                            i);
    ShowScreen(R"(- name: List
  template: ui/ScrollView
  rect: {anchor: Center, size: [300, 400]}
  components: [!ScrollviewSelectionAutoScroll {content: Content, viewport: Viewport, padding: 0}]
  overrides:
    Content:
      components: [!ColumnLayout {padding: 0, spacing: 0}]
      children:
)" + rows);
    // The template brings its own scrollbar, so here the component can move the list, while the
    // test before this one only asks it for values.
    auto& bar = Find("Scrollbar").RequireComponent<Scrollbar>();
    const auto& scroll = Get<ScrollviewSelectionAutoScroll>("List");
    ASSERT_NEAR(bar.Value(), 1.0f, 1e-4f) << "it starts at the top";

    // With the pointer nothing moves.
    Get<Selectable>("Row 9").Select();
    StepSeconds(1);
    EXPECT_NEAR(bar.Value(), 1.0f, 1e-4f);

    // From here on the alias points at the local object, so it has to be cleared before the test
    // returns. The checks that follow are EXPECTs, which do not leave the test early and so do not
    // skip the clearing.
    Inject::OverrideAlias<IActuationSelector>(&gamepad);
    Get<Selectable>("Row 8").Select();
    StepSeconds(3);
    // Row 8 lies below the view, so its bottom edge counts: 900 - 400 = 500 of 600 scrolled, which
    // leaves the bar at about 0.17.
    EXPECT_NEAR(bar.Value(), scroll.GetValue(false), 1e-4f);
    EXPECT_LT(bar.Value(), 0.2f) << "the ninth of ten rows lies near the bottom";
    EXPECT_TRUE(ScreenArea("Viewport").Contains(CenterOf("Row 8"))) << "the content followed its bar";

    // A row that is in view already moves nothing.
    const float shown = bar.Value();
    // The view now covers 500 to 900 and Row 7 covers 700 to 800, so there is no need to scroll.
    Get<Selectable>("Row 7").Select();
    StepSeconds(1);
    EXPECT_NEAR(bar.Value(), shown, 1e-4f);

    // Row 0 lies above the view, which tests the other direction: the bar goes all the way back to
    // 1.
    Get<Selectable>("Row 0").Select();
    StepSeconds(3);
    EXPECT_NEAR(bar.Value(), 1.0f, 1e-4f);
    Inject::ClearAlias<IActuationSelector>(&gamepad);
}

// Cells of 100 with gaps of 10 in a width of 320 make rows of three; the padding adds 8 above and 8 below.
TEST_F(SceneComponents, AGridGrowsAndShrinksWithItsRows) {
    // The height starts at 0, so whatever is measured below comes from the fitter. Three cells and
    // two gaps fill the width exactly: 3 * 100 + 2 * 10 = 320.
    ShowScreen(R"(- name: Grid
  rect: {anchor: TopEdge, width: 320, height: 0}
  components: [!GridLayout {cellSize: 100, spacing: 10, padding: [0, 8]}, !GridSizeFitter {}]
  children:
    - {name: A, rect: {}}
    - {name: B, rect: {}}
    - {name: C, rect: {}}
    - {name: D, rect: {}}
    - {name: E, rect: {}, active: false}
    - {name: F, rect: {}, active: false}
    - {name: G, rect: {}, active: false})");
    const auto height = [] { return RectTransform::Require(Find("Grid")).Size().y; };
    Step(2);
    // Four active cells need two rows: 200 for the cells, 10 for the gap and 16 for the padding
    // make 226. The three inactive ones do not count.
    EXPECT_FLOAT_EQ(height(), 2 * 100 + 10 + 16);

    for (const char* name : {"E", "F", "G"})
        Find(name).SetActive(true);
    Step(2);
    // Seven cells need a third row, though it holds a single one: 300 + 20 + 16 = 336.
    EXPECT_FLOAT_EQ(height(), 3 * 100 + 2 * 10 + 16);

    for (const char* name : {"B", "C", "D", "E", "F", "G"})
        Find(name).SetActive(false);
    Step(2);
    // One cell is left, so there is one row and no gap: 116.
    EXPECT_FLOAT_EQ(height(), 100 + 16);
}

TEST_F(SceneComponents, AFollowerGlidesAfterItsSliderHandleAndComesToRestOnIt) {
    ShowScreen(R"(- name: Track
  rect: {anchor: BottomEdge, height: 10}
  children:
    - {name: Handle, rect: {size: 32}}
    - {name: Trail, rect: {size: 44}, components: [!SmoothSliderMovement {sliderTarget: Handle, smoothTime: 0.1}]})");
    // Read before the handle moves; the trail has the same place in its parent, so this is its
    // starting point too.
    const Vec3 start = Find("Handle").GetTransform().Position();
    RectTransform::Require(Find("Handle")).SetAnchoredPosition({200.0f, 0.0f});
    const Vec3 end = Find("Handle").GetTransform().Position();
    Step(2);
    // After two frames the trail must have set off, yet still be less than half of the 200 behind
    // the handle.
    const float travelled = Find("Trail").GetTransform().Position().x - start.x;
    EXPECT_GT(travelled, 1.0f);
    EXPECT_LT(travelled, 100.0f) << "it glides rather than jumps";
    // Ten times the smoothing time, enough to close the gap to within the tolerance of 0.5.
    StepSeconds(1);
    EXPECT_NEAR(glm::distance(Find("Trail").GetTransform().Position(), end), 0.0f, 0.5f);
}

} // namespace
} // namespace Marovane::UI
