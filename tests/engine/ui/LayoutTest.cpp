#include "engine/os/Display.h"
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

TEST_F(Layout, TheSmallestWindowKeepsTheSmallestTextReadableEitherWayUp) {
    constexpr float smallestFontSize = 16.0f;
    constexpr float readablePixels = 8.0f;
    ShowScreen("- {name: Words, rect: Fill}");

    const Vec2i narrowestUpright{Window::smallestSize.x, Window::smallestSize.x + 1};
    for (const Vec2i size : {Window::smallestSize, narrowestUpright}) {
        SCOPED_TRACE(fmt::format("{} x {}", size.x, size.y));
        Window::Resize(size);
        Step(3);
        const float scale = Canvas::Of(Get<RectTransform>("Words").Owner())->ScaleFactor();
        EXPECT_GE(smallestFontSize * scale, readablePixels);
    }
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

// A band 400 x 300 at the middle of the window, from (440, 210) to (840, 510), and a box in it that shrinks to
// fit: by its size, and by where its pivot stands, from any side; never grown, and left whole where its pivot
// lies outside, which shrinking cannot mend.
TEST_F(Layout, AShrinkingRectangleFitsWithinItsParentAboutItsPivot) {
    const struct {
        const char* rect;
        Rect area;
    } cases[] = {
        {"{anchor: Top, size: [200, 100]}", {540, 410, 200, 100}},
        {"{anchor: Top, size: [200, 600]}", {590, 210, 100, 300}},
        {"{anchor: Bottom, size: [800, 100]}", {440, 210, 400, 50}},
        {"{size: [100, 100], position: [150, 0]}", {740, 310, 100, 100}},
        {"{size: [300, 100], position: [100, 0]}", {640, 326.67f, 200, 66.67f}},
        {"{anchor: Left, size: [200, 100], position: [-20, 0]}", {420, 310, 200, 100}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rect);
        GameObject& screen = ShowScreen(fmt::format("- {{rect: {{size: [400, 300]}}, children: [{{name: Box, "
                                                    "rect: {}, components: [!ShrinkToFit]}}]}}",
                                                    c.rect));
        EXPECT_TRUE(IsAt("Box", c.area));
        screen.DestroyNow();
    }
}

// A card laid out for a wide window, with a panel at its right edge, that stands taller upright with the panel
// along its bottom: as the window turns, in either order, and when it opens on an upright window.
TEST_F(Layout, AnUprightPlaceStandsInForTheRectangleWhileTheWindowIsUpright) {
    constexpr const char* card = R"(
- name: Card
  rect: {size: [600, 300]}
  components: [!UprightPlace {sizeDelta: [400, 800]}]
  children:
    - name: Panel
      rect: {anchor: RightEdge, width: 200}
      components: [!UprightPlace {anchorMin: [0, 0], anchorMax: [1, 0], pivot: [0.5, 0], sizeDelta: [0, 200]}])";
    const auto expectWide = [] {
        EXPECT_TRUE(IsAt("Card", {340, 210, 600, 300}));
        EXPECT_TRUE(IsAt("Panel", {740, 210, 200, 300}));
    };
    const auto expectUpright = [] {
        EXPECT_TRUE(IsAt("Card", {160, 240, 400, 800}));
        EXPECT_TRUE(IsAt("Panel", {160, 240, 400, 200}));
    };

    GameObject& screen = ShowScreen(card);
    expectWide();
    for (int turn = 0; turn < 2; ++turn) {
        SCOPED_TRACE(turn);
        Window::Resize({720, 1280});
        Step(3);
        expectUpright();
        Window::Resize({1280, 720});
        Step(3);
        expectWide();
    }
    screen.DestroyNow();

    Window::Resize({720, 1280});
    Step(3);
    ShowScreen(card);
    expectUpright();
    Window::Resize({1280, 720});
    Step(3);
    expectWide();
}

// One decision of what is upright serves the cards' places, the rows that stand up, and the way the display is
// held, which turns the easel's canvas: a square window, or one a pixel wider than tall, is wide for all three.
TEST_F(Layout, TheCardsTheRowsAndTheDisplayAgreeOnWhatIsUpright) {
    ShowScreen(R"(
- name: Card
  rect: {size: [600, 300]}
  components: [!UprightPlace {sizeDelta: [300, 600]}]
- name: Row
  rect: {anchor: Bottom}
  components: [!RowLayout {spacing: 8, turnsInPortrait: true}]
  children:
    - {name: First, rect: {size: [100, 50]}}
    - {name: Second, rect: {size: [100, 50]}})");
    const struct {
        Vec2i window;
        bool isUpright;
    } cases[] = {
        {{1280, 720}, false}, {{720, 1280}, true}, {{900, 900}, false},
        {{901, 900}, false},  {{900, 901}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} x {}", c.window.x, c.window.y));
        Window::Resize(c.window);
        Step(3);
        EXPECT_EQ(Window::IsUpright(), c.isUpright);
        EXPECT_EQ(Display::Orientation() == ScreenOrientation::Portrait, c.isUpright);
        const Rect card = ScreenArea("Card");
        EXPECT_EQ(card.height > card.width, c.isUpright) << "the card";
        const bool isColumn = std::abs(ScreenArea("First").x - ScreenArea("Second").x) < 0.1f;
        EXPECT_EQ(isColumn, c.isUpright) << "the row";
    }
}

// Three cards under a title, as the careers are: a row in a wide window, a column that shrinks into the room in
// an upright one, and back to their full size when the window is wide again.
TEST_F(Layout, ACardsRowThatStandsUpShrinksIntoItsRoomAndGrowsBack) {
    ShowScreen(R"(
- name: Room
  rect: {anchorMin: [0, 0], anchorMax: [1, 0.8], margin: {top: 40, bottom: 24}}
  children:
    - name: Cards
      rect: {anchor: Top}
      components: [!RowLayout {spacing: 24, turnsInPortrait: true}, !ShrinkToFit]
      children:
        - {name: First, rect: {size: [360, 392]}}
        - {rect: {size: [360, 392]}}
        - {name: Last, rect: {size: [360, 392]}})");
    EXPECT_TRUE(IsAt("First", {76, 144, 360, 392}));

    Window::Resize({720, 1280});
    Step(3);
    const Rect room = ScreenArea("Room");
    const float scale = room.height / (3 * 392 + 2 * 24);
    EXPECT_TRUE(IsAt("First", {360 - 180 * scale, room.Max().y - 392 * scale, 360 * scale, 392 * scale}));
    EXPECT_TRUE(IsAt("Last", {360 - 180 * scale, room.y, 360 * scale, 392 * scale}));

    Window::Resize({1280, 720});
    Step(3);
    EXPECT_TRUE(IsAt("First", {76, 144, 360, 392}));
}

// The ways in which names over heads and speech bubbles differ. A tall rectangle beside a short one is the lower
// by its bottom but not by its middle; another stands over the top, one over the right edge of a display twice
// as wide as it is high, and one is wider than the display. Those that stand still, as names do for bubbles, keep
// their places, and a rise that clears one may lead into a lower rectangle, and from there over another. What a
// screen shows at the top, as the purse, sends those that would cover it down under it, and stops a rise short.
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
        std::vector<Rect> standing;
        std::vector<Rect> overhead;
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
        {"over those that stand still",
         {{0.4f, 0.4f, 0.2f, 0.1f}, {0.5f, 0.5f, 0.2f, 0.1f}, {1.2f, 0.4f, 0.2f, 0.1f}},
         false,
         true,
         {{0.4f, 0.48f}, {0.5f, 0.68f}, {1.2f, 0.4f}},
         {0, 2, 1},
         {{0.45f, 0.42f, 0.1f, 0.05f}, {0.55f, 0.62f, 0.1f, 0.05f}, {1.0f, 0.8f, 0.1f, 0.05f}}},
        {"under what a screen shows at the top, and from there under another",
         {{0.1f, 0.85f, 0.3f, 0.1f}, {1.0f, 0.9f, 0.2f, 0.05f}},
         false,
         true,
         {{0.1f, 0.59f}, {1.0f, 0.9f}},
         {0, 1},
         {},
         {{0.02f, 0.88f, 0.15f, 0.08f}, {0.3f, 0.7f, 0.1f, 0.1f}}},
        {"short of what a screen shows at the top, where a rise over a name would lead",
         {{0.1f, 0.7f, 0.3f, 0.1f}},
         false,
         true,
         {{0.1f, 0.71f}},
         {0},
         {{0.15f, 0.68f, 0.1f, 0.05f}},
         {{0.02f, 0.82f, 0.15f, 0.1f}}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        std::vector<Rect> rectangles = row.given;
        const ClearLayout layout{.display = {2.0f, 1.0f},
                                 .margin = 0.01f,
                                 .gap = 0.01f,
                                 .holdsTopAndBottom = row.holdsTopAndBottom,
                                 .isLowerByBottom = row.isLowerByBottom,
                                 .overhead = row.overhead};
        std::vector<std::size_t> order{7, 7, 7, 7, 7, 7};
        LayOutClearOfEachOther(rectangles, order, layout, row.standing);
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
