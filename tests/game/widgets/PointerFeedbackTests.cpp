/*
 * Tests what a widget shows or does under the pointer, and how that gets along with scrolling and
 * masks. The effects for pressing and hovering are driven by calling their handlers directly, then
 * stepping frames and reading the transform. The list tests use simulated drags and taps on a
 * scroll view from ShowList, whose round sizes let the expected positions be worked out by hand.
 */
#include "engine/graphics/MeshRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/controls/Scrollbar.h"
#include "framework/flow/UIHelper.h"
#include "game/contracts/DeclareAliases.h"
#include "game/widgets/controls/Button3D.h"
#include "game/widgets/feedback/PointerFx.h"
#include "game/widgets/space/Graphic3D.h"
#include "support/UiTest.h"

namespace Marovane::UI {
namespace {

class PointerFeedback : public UiTest {
protected:
    PointerFeedback() { DeclareAliases(); }

    /// A list of ten rows of 100 that shows three and a half, each row made by `row` from its index.
    static GameObject& ShowList(const std::function<std::string(int)>& row) {
        // The indentation puts the rows under Content's "children:" in the YAML below, so `row`
        // has to return a component list or mapping that fits on one line.
        std::string rows;
        for (int i = 0; i < 10; ++i)
            rows += "            - " + row(i) + "\n";
        // With no padding or spacing, row i covers 100 * i to 100 * i + 100 from the top, and the
        // view ends at 350.
        return ShowScreen(R"(- name: List
  template: ui/ScrollView
  rect: {anchor: Center, size: [300, 350]}
  overrides:
    Content:
      components: [!ColumnLayout {padding: 0, spacing: 0}]
      children:
)" + rows);
    }
};

TEST_F(PointerFeedback, APressScalesBackFromWhereverItReachedAndSwapsWhatItWasGiven) {
    GameObject& knob = SpawnYaml(R"(
name: Knob
components:
  - !MeshRenderer {}
  - !PointerDownFx {clickScale: true, clickScaleValue: [0.5, 0.5, 0.5], clickScaleTime: 0.05, clickGOReplace: true,
                    clickBaseObj: Up, clickObject: Down, clickColor: true, clickColorValue: accent}
children:
  - {name: Up}
  - {name: Down, active: false})");
    Step();
    auto& press = knob.RequireComponent<PointerDownFx>();
    // A live view of the renderer's overrides: it gains the colour on the press and loses it on
    // the release.
    const auto& properties = knob.RequireComponent<MeshRenderer>().Properties();

    // The swap and the colour are checked with no frame in between, since they apply at once; the
    // scale alone takes time.
    press.OnPointerDown();
    EXPECT_FALSE(Find("Up").IsActiveSelf());
    EXPECT_TRUE(Find("Down").IsActiveSelf());
    EXPECT_TRUE(properties.HasProperty("_BaseColor"));

    // Released after a frame, it turns back from there, and is whole again 0.05 s after the release.
    Step();
    // Where the shrinking got to, between the full size and the 0.5 that it aims for. The way back
    // has to start here and not jump to either end.
    const float reached = knob.GetTransform().LocalScale().x;
    EXPECT_LT(reached, 1.0f);
    EXPECT_GT(reached, 0.5f);
    press.OnPointerUp();
    EXPECT_TRUE(Find("Up").IsActiveSelf());
    EXPECT_FALSE(Find("Down").IsActiveSelf());
    EXPECT_FALSE(properties.HasProperty("_BaseColor")) << "the material's own colour shows again";
    // Two frames fall short of the 0.05 s that the way back takes, and the two after them complete
    // it.
    Step(2);
    EXPECT_GT(knob.GetTransform().LocalScale().x, reached);
    EXPECT_LT(knob.GetTransform().LocalScale().x, 1.0f);
    Step(2);
    EXPECT_FLOAT_EQ(knob.GetTransform().LocalScale().x, 1.0f);

    // A swap without an object to show hides and shows the base alone.
    GameObject& plain = SpawnYaml("{components: [!PointerDownFx {clickGOReplace: true, clickBaseObj: Base}], "
                                  "children: [{name: Base}]}");
    Step();
    plain.RequireComponent<PointerDownFx>().OnPointerDown();
    EXPECT_FALSE(Find("Base").IsActiveSelf());
    plain.RequireComponent<PointerDownFx>().OnPointerUp();
    EXPECT_TRUE(Find("Base").IsActiveSelf());
}

// With an offset of 60 over 1 s, half a second brings the card to 30. Leaving then puts it at 60
// at once, and it slides back from there: 30 after another half second, and 0 once the full second
// is over. The tolerance of 2 allows for the frames in between.
TEST_F(PointerFeedback, AHoverMoveLeftHalfwayJumpsToItsEndAndSlidesBack) {
    GameObject& card = SpawnYaml("{components: [!PointerEnterFx {hoverAnim: true, hoverAnimOffset: [0, 60, "
                                 "0], hoverAnimDuration: 1}]}");
    Step();
    auto& hover = card.RequireComponent<PointerEnterFx>();

    hover.OnPointerEnter();
    StepSeconds(0.5);
    EXPECT_NEAR(card.GetTransform().LocalPosition().y, 30.0f, 2.0f);

    hover.OnPointerExit();
    Step();
    EXPECT_NEAR(card.GetTransform().LocalPosition().y, 60.0f, 2.0f)
        << "the way back starts at the full offset";
    StepSeconds(0.5);
    EXPECT_NEAR(card.GetTransform().LocalPosition().y, 30.0f, 2.0f);
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(card.GetTransform().LocalPosition().y, 0.0f);
}

TEST_F(PointerFeedback, ATriggerOrAQuickButtonInAListLetsTheListScrollAndClicksNothingThen) {
    const struct {
        const char* name;
        const char* row;
    } cases[] = {
        {"a row with a trigger for presses", "!Button {}"},
        {"a row that takes a drifting tap", "!Button3D {}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ShowList([&](int i) {
            return fmt::format("{{name: Row {}, rect: {{height: 100}}, components: [!Panel {{}}, {}]}}", i,
                               c.row);
        });
        int clicks = 0;
        int presses = 0;
        // The buttons get a trigger for presses on top of their own click handling; the trigger
        // must not keep the drag from the list.
        for (Button* button : Find("Content").GetComponentsInChildren<Button>()) {
            button->onClick.Add([&] { ++clicks; });
            UIHelper::AddTriggerEvent(UIHelper::AddEventTrigger(*button), EventTriggerType::PointerDown,
                                      {button, [&] { ++presses; }});
        }
        // Compares addresses, so an equal but separate trigger would fail.
        EXPECT_EQ(&UIHelper::AddEventTrigger(Get<Button>("Row 0")), &Get<EventTrigger>("Row 0"))
            << "a second call finds the first trigger";

        const auto& bar = Find("Scrollbar").RequireComponent<Scrollbar>();
        // The content is 1000 high in a view of 350, which leaves 650 to scroll. A drag of 200 is
        // about 0.3 of that, well past the 0.1 asked for below.
        Drag(CenterOf("Row 2"), CenterOf("Row 2") + Vec2(0, 200), 20);
        Step(30);
        EXPECT_LT(bar.Value(), 0.9f) << "the list scrolled";
        // The press is heard when the pointer goes down, before it is clear that a drag follows;
        // the click has to be given up.
        EXPECT_EQ(presses, 1);
        EXPECT_EQ(clicks, 0);

        // The rows leave no gaps, so a row lies under the middle of the list wherever it has come
        // to rest.
        Tap(CenterOf("List"));
        EXPECT_EQ(clicks, 1) << "a tap still clicks";
        // The handlers hold the two counters by reference, and the next case uses the same names,
        // so the list goes before this round ends.
        Find("List").Destroy();
        Step();
    }
}

TEST_F(PointerFeedback, AModelOnAScreenFadesWithItsGroupsAndIsCutAtTheEdgesOfItsMask) {
    GameObject& screen =
        ShowList([](int i) { return fmt::format("{{name: Row {}, rect: {{height: 100}}}}", i); });
    // Set on the screen above the list, so the rows have to take it from a group further up.
    screen.RequireComponent<CanvasGroup>().SetAlpha(0.5f);

    // The view ends at 350: Row 0 covers 0 to 100, Row 3 covers 300 to 400 and is cut, and Row 5
    // starts at 500. A row out of view gets opacity 0 and no cut.
    const struct {
        const char* row;
        float opacity;
        bool isCut;
    } cases[] = {
        {"Row 0", 0.5f, false}, // wholly inside, at half the screen's alpha
        {"Row 3", 0.5f, true},  // across the bottom edge
        {"Row 5", 0.0f, false}, // out of view
    };
    for (const auto& c : cases) {
        const MaskedView view = MaskedViewOf(RectTransform::Require(Find(c.row)));
        EXPECT_NEAR(view.opacity, c.opacity, 1e-3f) << c.row;
        EXPECT_EQ(view.cutTo.has_value(), c.isCut) << c.row;
    }
}

} // namespace
} // namespace Marovane::UI
