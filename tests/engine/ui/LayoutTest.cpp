#include "engine/os/Window.h"
#include "engine/ui/layout/ClearOfEachOther.h"
#include "engine/ui/text/Label.h"
#include "support/UiTest.h"

namespace Engine {
namespace {

class Layout : public UiTest {
protected:
    static testing::AssertionResult IsAt(std::string_view name, const Rect& wanted) {
        const Rect area = ScreenArea(name);
        if (glm::distance(area.Min(), wanted.Min()) < 0.1f && glm::distance(area.Max(), wanted.Max()) < 0.1f)
            return testing::AssertionSuccess();
        return testing::AssertionFailure()
               << fmt::format("{} is at {} {} {} {}", name, area.x, area.y, area.width, area.height);
    }
};

TEST_F(Layout, ShorthandsPlaceARectangle) {
    const struct {
        const char* rect;
        Rect area;
    } cases[] = {
        {"Fill", {0, 0, 1280, 720}},
        {"{size: [200, 100]}", {540, 310, 200, 100}},
        {"{anchor: TopRight, size: 56, margin: [24, 16]}", {1200, 648, 56, 56}},
        {"{anchor: BottomEdge, height: 80, margin: 10}", {10, 10, 1260, 80}},
        {"{margin: {left: 100, top: 20}}", {100, 0, 1180, 700}},
        {"{margin: 20, maxWidth: 400}", {440, 20, 400, 680}},
        {"{anchorMin: [0.5, 0], anchorMax: [1, 0.5], position: [-5, 5]}", {635, 5, 640, 360}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rect);
        GameObject& screen = ShowScreen(fmt::format("- {{name: Box, rect: {}}}", c.rect));
        EXPECT_TRUE(IsAt("Box", c.area));
        screen.DestroyNow();
    }
}

TEST_F(Layout, MistakesNameTheNearestWord) {
    using testing::HasSubstr, testing::ThrowsMessage;
    EXPECT_THAT([] { SpawnYaml("rect: TopLfet"); }, ThrowsMessage<DataError>(HasSubstr("TopLeft")));
    EXPECT_THAT([] { SpawnYaml("rect: {widht: 3}"); }, ThrowsMessage<DataError>(HasSubstr("'width'")));
    EXPECT_THAT([] { SpawnYaml("{rect: Fill, icon: bursh}"); }, ThrowsMessage<DataError>(HasSubstr("brush")));
}

TEST_F(Layout, FollowsTheWindowAndTellsOfIt) {
    ShowScreen("- {name: Bar, rect: {anchor: TopEdge, height: 100}}");
    int resizes = 0;
    Get<RectTransform>("Bar").onResized.Add([&] { ++resizes; });

    Window::Resize({2560, 1080});
    Step(3);
    EXPECT_TRUE(IsAt("Bar", {0, 930, 2560, 150}));
    EXPECT_EQ(resizes, 1);

    Window::Resize({720, 1280});
    Step(3);
    EXPECT_TRUE(IsAt("Bar", {0, 1180, 720, 100}));
}

TEST_F(Layout, AMovedRectangleKeepsItsNewPlaceWhenItsParentGrows) {
    ShowScreen(
        "- {name: Parent, rect: {size: 100}, children: [{name: Child, rect: {anchor: Right, size: 10}}]}");
    auto& child = Get<RectTransform>("Child");
    child.SetLocalPosition(child.LocalPosition() + Vec3(5, 0, 0));
    Get<RectTransform>("Parent").SetSize({200, 100});
    EXPECT_EQ(child.LocalPosition(), Vec3(105, 0, 0));
}

TEST_F(Layout, ARowSharesItsRoomAndClosesGaps) {
    ShowScreen(R"(
- rect: {anchor: BottomLeft, size: [500, 100]}
  components: [!RowLayout {padding: 10, spacing: 20}]
  children:
    - {name: Fixed, rect: {size: [100, 40]}}
    - {name: First, rect: {width: Grow}}
    - {name: Badge, rect: {anchor: TopLeft, size: 8, ignoresLayout: true}}
    - {name: Second, rect: {width: Grow}})");
    EXPECT_TRUE(IsAt("Fixed", {10, 30, 100, 40}));
    EXPECT_TRUE(IsAt("Second", {320, 10, 170, 80}));
    EXPECT_TRUE(IsAt("Badge", {0, 92, 8, 8}));

    Find("Fixed").SetActive(false);
    Find("Second").SetSiblingIndex(0);
    Instantiate(Find("First"), {.parent = Find("First").Parent()}).SetName("Copy");
    Step();
    EXPECT_TRUE(IsAt("Second", {10, 10, 146.67f, 80}));
    EXPECT_TRUE(IsAt("Copy", {343.33f, 10, 146.67f, 80}));
}

TEST_F(Layout, AFittedCardGrowsWithItsWrappedTextInTheSameFrame) {
    ShowScreen(R"(
- name: Card
  rect: {width: 200, height: Fit}
  components: [!ColumnLayout {padding: 10}]
  children:
    - rect: Fill
      components: [!RowLayout {}]
      children:
        - {rect: {size: [60, 5]}}
        - {name: Words, rect: Fill, text: word})");
    const float line = ScreenArea("Card").height - 20;

    Get<Label>("Words").SetText("wordword wordword wordword");
    Step();
    EXPECT_NEAR(ScreenArea("Card").height, 3 * line + 20, 0.1f);
    EXPECT_FALSE(Get<Label>("Words").Layout().EllipsisOrigin());
}

TEST_F(Layout, AGridTakesAsManyColumnsAsFit) {
    ShowScreen(R"(
- name: Grid
  rect: {anchor: BottomLeft, width: 250, height: Fit}
  components: [!GridLayout {cellSize: [100, 50], spacing: 10, align: TopLeft}]
  children: [{rect: Fill}, {name: Second, rect: Fill}, {name: Third, rect: Fill}])");
    EXPECT_TRUE(IsAt("Grid", {0, 0, 250, 110}));
    EXPECT_TRUE(IsAt("Second", {110, 60, 100, 50}));
    EXPECT_TRUE(IsAt("Third", {0, 0, 100, 50}));
}

// A palette that the d-pad walks counts its colours down each column.
TEST_F(Layout, AGridThatFillsColumnsCountsDownThemFirst) {
    ShowScreen(R"(
- name: Grid
  rect: {anchor: BottomLeft, width: Fit, height: Fit}
  components: [!GridLayout {cellSize: [10, 20], columns: 2, fillsColumns: true, align: TopLeft}]
  children: [{rect: Fill}, {name: Second, rect: Fill}, {name: Third, rect: Fill}, {name: Fourth, rect: Fill}, {rect: Fill}])");
    EXPECT_TRUE(IsAt("Grid", {0, 0, 20, 60}));
    EXPECT_TRUE(IsAt("Second", {0, 20, 10, 20}));
    EXPECT_TRUE(IsAt("Third", {0, 0, 10, 20}));
    EXPECT_TRUE(IsAt("Fourth", {10, 40, 10, 20}));
}

// The ways in which names over heads and speech bubbles differ. A tall rectangle beside a short one is the lower
// by its bottom but not by its middle; another stands over the top, one over the right edge of a display twice
// as wide as it is high, and one is wider than the display.
TEST(ClearOfEachOther, TheLowerByMiddleOrBottomKeepsItsPlaceAndTheEdgesHoldAsTold) {
    const std::vector<Rect> given{{0.4f, 0.4f, 0.2f, 0.2f},
                                  {0.45f, 0.45f, 0.1f, 0.04f},
                                  {0.9f, 0.95f, 0.2f, 0.1f},
                                  {1.95f, 0.2f, 0.2f, 0.1f}};
    const struct {
        const char* what;
        std::vector<Rect> given;
        bool holdsTopAndBottom;
        bool isLowerByBottom;
        std::vector<Vec2> placed; ///< Their bottom left corners.
        std::vector<std::size_t> order;
    } cases[] = {
        {"by middles, within all four edges",
         given,
         true,
         false,
         {{0.4f, 0.5f}, {0.45f, 0.45f}, {0.9f, 0.89f}, {1.79f, 0.2f}},
         {3, 1, 0, 2}},
        {"by bottoms, within the sides only",
         given,
         false,
         true,
         {{0.4f, 0.4f}, {0.45f, 0.61f}, {0.9f, 0.95f}, {1.79f, 0.2f}},
         {3, 0, 1, 2}},
        {"too wide, in the middle", {{0.3f, 0.2f, 2.5f, 0.1f}}, true, false, {{-0.25f, 0.2f}}, {0}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        std::vector<Rect> rectangles = row.given;
        const ClearLayout layout{.display = {2.0f, 1.0f},
                                 .margin = 0.01f,
                                 .gap = 0.01f,
                                 .holdsTopAndBottom = row.holdsTopAndBottom,
                                 .isLowerByBottom = row.isLowerByBottom};
        std::vector<std::size_t> order{7, 7, 7, 7, 7, 7};
        LayOutClearOfEachOther(rectangles, order, layout);
        EXPECT_EQ(order, row.order);
        for (std::size_t i = 0; i < rectangles.size(); ++i) {
            EXPECT_NEAR(rectangles[i].x, row.placed[i].x, 1e-5f) << i;
            EXPECT_NEAR(rectangles[i].y, row.placed[i].y, 1e-5f) << i;
            EXPECT_EQ(rectangles[i].Size(), row.given[i].Size()) << i;
        }
    }
}

} // namespace
} // namespace Engine
