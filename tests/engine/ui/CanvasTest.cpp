#include "engine/graphics/Shader.h"
#include "engine/graphics/pipeline/WarmUp.h"
#include "engine/os/Window.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/StaysClearOfOthers.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/drawing/Panel.h"
#include "engine/ui/drawing/ShapeAtlas.h"
#include "engine/ui/text/Label.h"
#include "support/AllocationCounter.h"
#include "support/UiTest.h"

namespace Engine {
namespace {

using Canvases = UiTest;

constexpr Color32 red{255, 0, 0, 255};
constexpr Color32 blue{0, 0, 255, 255};
constexpr Color32 white{255, 255, 255, 255};

TEST_F(Canvases, CornersMasksFillsAndGroupsShapeWhatIsDrawn) {
    ShowScreen(R"(
- {rect: Fill, components: [!Panel {}]}
- {rect: {anchor: BottomLeft, size: 100}, components: [!Panel {color: FF0000, radius: 40}]}
- rect: {anchor: BottomLeft, size: 100, position: [200, 0]}
  components: [!Mask {}]
  children: [{rect: {margin: -50}, components: [!Panel {color: 0000FF}]}]
- rect: {anchor: BottomLeft, size: 100, position: [400, 0]}
  components: [!Panel {color: FF0000, fill: Radial, fillAmount: 0.75}]
- name: Group
  rect: {anchor: BottomLeft, size: 100, position: [600, 0]}
  components: [!CanvasGroup {}]
  children: [{rect: Fill, components: [!Panel {color: 0000FF}]}])");

    const Bitmap picture = Photograph();
    const std::pair<Vec2i, Color32> cases[] = {
        {{50, 50}, red},  {{4, 4}, white},  {{299, 50}, blue},  {{300, 50}, white},
        {{475, 75}, red}, {{425, 25}, red}, {{425, 75}, white}, {{650, 50}, blue},
    };
    for (const auto& [point, color] : cases)
        EXPECT_TRUE(IsNear(picture.At(point.x, point.y), color)) << point.x << ", " << point.y;

    Get<CanvasGroup>("Group").SetAlpha(0.0f);
    EXPECT_TRUE(IsNear(Photograph().At(650, 50), white));
}

// What the keys select stands in a ring of ink, drawn whole, as its swell is, where it lies wholly within its mask,
// as a tile at the end of a shelf does; one that is scrolled partly out stays cut, and a tap's selection shows none.
TEST_F(Canvases, WhatTheKeysSelectStandsInARingThatItsMaskCutsOnlyWhereItIsCutItself) {
    ShowScreen(R"(
- {rect: Fill, components: [!Panel {}]}
- rect: {anchor: BottomLeft, size: [300, 100], position: [100, 100]}
  components: [!Mask {}]
  children:
    - {name: AtTheEdge, rect: {anchor: BottomLeft, size: 100, position: [200, 0]}, components: [!Panel {color: FF0000}, !Button {}]}
    - {name: PartlyOut, rect: {anchor: BottomLeft, size: 100, position: [-50, 0]}, components: [!Panel {color: FF0000}, !Button {}]})");
    const auto inkAt = [](const Bitmap& picture, int x, int y) {
        const Color32 pixel = picture.At(x, y);
        return pixel.r < 110 && pixel.g < 110 && pixel.b < 110;
    };
    const auto selectByKeys = [](std::string_view name, bool byKeys) {
        Get<Button>(name).Select();
        EventSystem::Current()->SetSteeredByKeys(byKeys);
        StepSeconds(0.3);
    };

    selectByKeys("AtTheEdge", true);
    Bitmap picture = Photograph();
    EXPECT_TRUE(inkAt(picture, 406, 150)) << "beside it, past the mask";
    EXPECT_TRUE(inkAt(picture, 350, 206)) << "over it, past the mask";
    EXPECT_TRUE(IsNear(picture.At(350, 150), red));
    EXPECT_TRUE(IsNear(picture.At(401, 150), red)) << "swollen";

    selectByKeys("AtTheEdge", false);
    EXPECT_TRUE(IsNear(Photograph().At(406, 150), white));

    selectByKeys("PartlyOut", true);
    picture = Photograph();
    EXPECT_TRUE(inkAt(picture, 156, 150)) << "its ring within the mask";
    EXPECT_TRUE(IsNear(picture.At(120, 206), white)) << "nor its ring over the mask";
    EXPECT_TRUE(IsNear(picture.At(98, 150), white)) << "nothing of it past the mask";
    EXPECT_TRUE(IsNear(picture.At(406, 150), white)) << "the other's ring has gone";
}

TEST_F(Canvases, AFadedPanelShowsItsShadowEvenlyThroughIt) {
    ShowScreen(R"(
- {rect: Fill, components: [!Panel {}]}
- name: Group
  rect: {anchor: BottomLeft, size: [300, 100], position: [100, 100]}
  components: [!CanvasGroup {}]
  children: [{rect: Fill, components: [!Panel {color: 0000FF, radius: 20, shadow: 8}]}])");

    // Opaque, the panel covers the middle of its shadow, which is not drawn there.
    const Vec2i middle(250, 150);
    const Vec2i nearItsEdge(250, 106);
    EXPECT_TRUE(IsNear(Photograph().At(middle.x, middle.y), blue));

    Get<CanvasGroup>("Group").SetAlpha(0.5f);
    const Bitmap faded = Photograph();
    EXPECT_TRUE(IsNear(faded.At(middle.x, middle.y), faded.At(nearItsEdge.x, nearItsEdge.y)))
        << "the shadow under the middle shows as much as that under the edge";
}

TEST_F(Canvases, TheScreenThatIsDrawnOnTopTakesTheTap) {
    std::string tapped;
    const auto show = [&](std::string color, int order) {
        GameObject& screen = ShowScreen(
            fmt::format("- {{rect: Fill, components: [!Panel {{color: {}}}, !Button {{}}]}}", color));
        screen.RequireComponent<Canvas>().sortingOrder = order;
        screen.GetComponentInChildren<Button>()->onClick.Add([&tapped, color] { tapped += color; });
        return &screen;
    };
    GameObject* first = show("FF0000", 1);
    show("FFFFFF", 0);
    show("0000FF", 0);

    Tap(Vec2(100, 100));
    StepSeconds(0.3);
    EXPECT_TRUE(IsNear(Photograph().At(100, 100), red));
    first->RequireComponent<CanvasGroup>().SetBlocksRaycasts(false);
    first->RequireComponent<CanvasGroup>().SetAlpha(0.0f);
    Tap(Vec2(100, 100));
    StepSeconds(0.3);
    EXPECT_TRUE(IsNear(Photograph().At(100, 100), blue));
    EXPECT_EQ(tapped, "FF00000000FF");
}

TEST_F(Canvases, InFrontOfACameraTheyAreSeenAndHitThroughIt) {
    const std::pair<const char*, const char*> cases[] = {
        {"Screen", "{size: [2052.8, 1154.7]}"},
        {"Camera", "{size: 1}"},
        {"World", "{size: [2052.8, 1154.7]}"},
    };
    for (const auto& [mode, anchor] : cases) {
        SCOPED_TRACE(mode);
        GameObject& camera = SpawnYaml(fmt::format(R"(
position: [30, 5, -8]
rotation: [20, 70, 0]
components: [!Camera {{fieldOfView: 60, clear: Color, backgroundColor: white}}]
children:
  - rect: {}
    position: [0, 0, 5]
    scale: 0.005
    children:
      - template: ui/Screen
        components: [!Canvas {}]
        children:
          - {{name: Corner, rect: {{anchorMin: 0.75}}, components: [!Panel {{color: FF0000}}, !Button {{}}]}})",
                                                   anchor, mode));
        int clicks = 0;
        Get<Button>("Corner").onClick.Add([&] { ++clicks; });

        const Bitmap picture = Photograph();
        EXPECT_TRUE(IsNear(picture.At(965, 545), red));
        EXPECT_TRUE(IsNear(picture.At(955, 545), white));
        Tap(Vec2(965, 545));
        Tap(Vec2(955, 545));
        EXPECT_EQ(clicks, 1);
        camera.DestroyNow();
    }
}

// A name over a head or a speech bubble is never drawn half under a card: it fades while one lies over any of it.
TEST_F(Canvases, AWorldRectangleGivesWayToAScreenThatLiesOverPartOfIt) {
    SpawnYaml(R"(
components: [!Camera {fieldOfView: 60, clear: Color, backgroundColor: white}]
children:
  - name: Sign
    position: [0, 0, 5]
    rect: {size: [200, 100]}
    scale: 0.01
    components: [!Canvas {mode: World, takesInput: false}, !GiveWayToScreens {}]
    children: [{rect: Fill, components: [!Panel {color: FF0000}]}])");
    GameObject& card =
        ShowScreen("- {rect: {anchor: BottomLeft, size: [660, 720]}, components: [!Panel {color: 0000FF}]}");

    // The card covers the sign's left end; the right end shows the town behind, not the sign.
    StepSeconds(0.1);
    EXPECT_TRUE(IsNear(Photograph().At(600, 360), blue));
    EXPECT_TRUE(IsNear(Photograph().At(740, 360), white));

    card.SetActive(false);
    StepSeconds(0.5);
    EXPECT_TRUE(IsNear(Photograph().At(600, 360), red));
    EXPECT_TRUE(IsNear(Photograph().At(740, 360), red));
}

// A speech bubble stands on a thin rectangle at its speaker's place, and its body rises from it, moving aside of
// itself: a card over the body and not over that place hides the whole bubble all the same, whether the card's
// screen lies flat on the display or hangs before the camera, as the game's screens do.
TEST_F(Canvases, AWorldRectangleGivesWayByTheAreaThatItDraws) {
    constexpr const char* scene = R"(
components: [!Camera {fieldOfView: 60, clear: Color, backgroundColor: white}]
children:
  - name: Bubble
    position: [0, 0, 5]
    rect: {size: [200, 8]}
    scale: 0.01
    components: [!Canvas {mode: World, takesInput: false}, !GiveWayToScreens {area: Body}]
    children: [{name: Body, rect: {anchor: Bottom, size: [200, 100], position: [0, 16]}, components: [!Panel {color: FF0000}]}])";
    constexpr const char* card =
        "{name: Card, rect: {anchor: TopLeft, size: [660, 300]}, components: [!Panel {color: 0000FF}]}";
    const struct {
        const char* name;
        bool hangs;
    } cases[] = {{"on the display", false}, {"before the camera", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string hung = fmt::format(R"(
  - rect: {{size: [2052.8, 1154.7]}}
    position: [0, 0, 2]
    scale: 0.002
    children: [{{template: ui/Screen, children: [{}]}}])",
                                             card);
        GameObject& camera = SpawnYaml(std::string(scene) + (c.hangs ? hung : ""));
        GameObject* screen = c.hangs ? nullptr : &ShowScreen(fmt::format("- {}", card));
        StepSeconds(0.5);
        const Bitmap covered = Photograph();
        EXPECT_TRUE(IsNear(covered.At(600, 460), blue));
        EXPECT_TRUE(IsNear(covered.At(740, 460), white));

        Find("Card").SetActive(false);
        StepSeconds(0.5);
        EXPECT_TRUE(IsNear(Photograph().At(740, 460), red));
        camera.DestroyNow();
        if (screen)
            screen->DestroyNow();
    }
}

// Behind a full screen a still picture stands in for the world, and a sign of that world is in the picture, not
// drawn crisp over it; the same camera with its usual renderer shows the sign again.
TEST_F(Canvases, AWorldRectangleIsLeftToThePictureThatStandsInForItsWorld) {
    Camera& camera = SpawnYaml(R"(
components:
  - !Camera
    fieldOfView: 60
    clear: Color
    backgroundColor: white
    rendererIndex: 0
    renderers: [!RendererConfig {drawsWorldCanvases: false}, !RendererConfig {}]
children:
  - position: [0, 0, 5]
    rect: {size: [200, 100]}
    scale: 0.01
    components: [!Canvas {mode: World, takesInput: false}]
    children: [{rect: Fill, components: [!Panel {color: FF0000}]}])")
                         .RequireComponent<Camera>();

    EXPECT_TRUE(IsNear(Photograph().At(640, 360), white));
    camera.rendererIndex = 1;
    EXPECT_TRUE(IsNear(Photograph().At(640, 360), red));
}

// Two speech bubbles that would cover one another: the lower keeps its place, the upper rises just clear of it,
// and settles back once it is alone. One that stands out over an edge comes in, to the margin; and so does one
// that is shown at half its size, as far as its full size needs, in its parent's units.
TEST_F(Canvases, TheUpperOfTwoWorldRectanglesThatWouldOverlapRisesClearAndEdgesHoldThem) {
    SpawnYaml(R"(
components: [!Camera {fieldOfView: 60, clear: Color, backgroundColor: white}]
children:
  - name: Low
    position: [0, 0, 5]
    rect: {size: [200, 100]}
    scale: 0.01
    components: [!Canvas {mode: World, takesInput: false}]
    children: [{name: LowBody, rect: Fill, components: [!Panel {color: FF0000}, !StaysClearOfOthers {}]}]
  - name: High
    position: [0.5, 0.2, 5]
    rect: {size: [200, 100]}
    scale: 0.01
    components: [!Canvas {mode: World, takesInput: false}]
    children: [{name: HighBody, rect: Fill, components: [!Panel {color: 0000FF}, !StaysClearOfOthers {}]}]
  - name: Edge
    position: [-4.6, -2, 5]
    rect: {size: [200, 100]}
    scale: 0.01
    components: [!Canvas {mode: World, takesInput: false}]
    children: [{name: EdgeBody, rect: Fill, components: [!Panel {color: 0000FF}, !StaysClearOfOthers {}]}]
  - name: Shrunk
    position: [4.6, 2, 5]
    rect: {size: [200, 100]}
    scale: 0.01
    components: [!Canvas {mode: World, takesInput: false}]
    children:
      - {name: ShrunkBody, rect: Fill, scale: 0.5, components: [!Panel {color: 0000FF}, !StaysClearOfOthers {}]})");

    Step();
    // 80 of its units to clear the other's top, and the gap: 0.8 % of the 577 units that the view is high there.
    EXPECT_EQ(Get<StaysClearOfOthers>("LowBody").Offset(), Vec2(0.0f));
    EXPECT_NEAR(Get<StaysClearOfOthers>("HighBody").Offset().x, 0.0f, 1e-3f);
    EXPECT_NEAR(Get<StaysClearOfOthers>("HighBody").Offset().y, 84.6f, 1.0f)
        << "at once, not over some frames";
    // Its left end stood 47 units beyond the view's edge, which is 513 units left of the middle there, and the
    // margin is 3.3 % of 577 units.
    EXPECT_NEAR(Get<StaysClearOfOthers>("EdgeBody").Offset().x, 65.8f, 1.0f);
    EXPECT_NEAR(Get<StaysClearOfOthers>("EdgeBody").Offset().y, 0.0f, 1e-3f);
    EXPECT_NEAR(Get<StaysClearOfOthers>("ShrunkBody").Offset().x, -65.8f, 1.0f);
    EXPECT_NEAR(Get<StaysClearOfOthers>("ShrunkBody").Offset().y, 0.0f, 1e-3f);
    const Bitmap picture = Photograph();
    EXPECT_TRUE(IsNear(picture.At(640, 360), red)) << "the lower one shows whole";
    EXPECT_TRUE(IsNear(picture.At(700, 480), blue));

    Find("Low").Destroy();
    StepSeconds(0.5);
    EXPECT_EQ(Get<StaysClearOfOthers>("HighBody").Offset(), Vec2(0.0f));
}

// A rectangle in the world with a least size on the display, as a speech bubble: far off it grows until one of its
// points takes that many pixels of a display 720 high, its picture with it, and two that then would cover one
// another are laid out by that size; near, or come near again, it keeps the scale that it was given.
TEST_F(Canvases, AFarWorldRectangleGrowsToItsSmallestSizeAndANearOneKeepsItsOwn) {
    SpawnYaml(R"(
components: [!Camera {fieldOfView: 60, clear: Color, backgroundColor: white}]
children:
  - name: Near
    position: [-1.5, 0, 5]
    rect: {size: [200, 100]}
    scale: 0.01
    components: [!Canvas {mode: World, takesInput: false, smallestPoint: 0.5}]
    children: [{name: NearBody, rect: Fill, components: [!Panel {color: FF0000}]}]
  - name: Far
    position: [20, 0, 100]
    rect: {size: [200, 100]}
    scale: 0.01
    components: [!Canvas {mode: World, takesInput: false, smallestPoint: 0.5}]
    children: [{name: FarBody, rect: Fill, components: [!Panel {color: 0000FF}, !StaysClearOfOthers {}]}]
  - name: Above
    position: [20, 3, 100]
    rect: {size: [200, 100]}
    scale: 0.01
    components: [!Canvas {mode: World, takesInput: false, smallestPoint: 0.5}]
    children: [{name: AboveBody, rect: Fill, components: [!Panel {color: 0000FF}, !StaysClearOfOthers {}]}])");

    Step();
    // At 5, the view is 5.77 high and a point 1.25 pixels; at 100 it is 115.5 high, and a point of 0.01 would
    // take 0.062 pixels.
    EXPECT_FLOAT_EQ(Find("Near").GetTransform().LocalScale().y, 0.01f);
    EXPECT_NEAR(Find("Far").GetTransform().LocalScale().y, 0.0802f, 1e-3f);
    EXPECT_NEAR(Find("Above").GetTransform().LocalScale().y, 0.0802f, 1e-3f);
    // 50 pixels high, the other's middle 18.7 above its own: it rises by 31.3 pixels and the gap of 5.8, in its
    // own units of half a pixel.
    EXPECT_EQ(Get<StaysClearOfOthers>("FarBody").Offset(), Vec2(0.0f));
    EXPECT_NEAR(Get<StaysClearOfOthers>("AboveBody").Offset().y, 74.1f, 1.5f);
    const Bitmap picture = Photograph();
    EXPECT_TRUE(IsNear(picture.At(805, 360), blue)) << "100 pixels wide about 765, not 12";
    EXPECT_TRUE(IsNear(picture.At(560, 360), red)) << "the near one as large as it was given";

    Find("Far").GetTransform().SetPosition({1.5f, -1.0f, 10.0f});
    Step();
    EXPECT_FLOAT_EQ(Find("Far").GetTransform().LocalScale().y, 0.01f)
        << "a point of it takes 0.62 pixels at 10";

    // Upright, the display's width counts, as it does for the screens: at 100, 1280 pixels show 115.5 high, and a
    // point of 0.01 takes 0.11 of them.
    Window::Resize({720, 1280});
    Find("Far").GetTransform().SetPosition({0.0f, 0.0f, 100.0f});
    Step(3);
    EXPECT_NEAR(Find("Far").GetTransform().LocalScale().y, 0.0451f, 1e-3f);
}

// A bubble in the town faces the eye only roughly: it is turned towards whoever the speaker talks to, and stands
// upright under a camera that looks down. Standing out over an edge, it still comes in whole, to the margin, and
// comes to rest there; and its tail slides back towards where it stood, as far as the bubble's ends let it.
TEST_F(Canvases, AWorldRectangleTurnedFromTheEyeComesInWholeFromAnEdge) {
    const struct {
        const char* name;
        Vec3 eyeTurn;
        Vec3 at;
        Vec3 turn;
        bool tailReachesHome; ///< Else it stops short, at an end.
    } cases[] = {
        {"turned towards the middle, at the left", {0, 0, 0}, {-3.6f, 0, 5}, {0, 40, 0}, false},
        {"turned away from the middle, at the left", {0, 0, 0}, {-3.6f, 0, 5}, {0, -40, 0}, false},
        {"turned, at the right", {0, 0, 0}, {3.6f, 0.5f, 5}, {0, 30, 0}, false},
        {"upright under an eye that looks down", {30, 0, 0}, {-3.4f, 0, 5}, {-30, 20, 0}, false},
        {"just over the edge", {30, 0, 0}, {-2.6f, 0, 5}, {-30, 0, 0}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& eye = SpawnYaml(fmt::format(R"(
name: Eye
rotation: [{}, {}, {}]
components: [!Camera {{fieldOfView: 40}}]
children:
  - name: Bubble
    position: [{}, {}, {}]
    rotation: [{}, {}, {}]
    rect: {{size: [200, 100]}}
    scale: 0.01
    components: [!Canvas {{mode: World, takesInput: false}}]
    children:
      - name: Body
        rect: Fill
        components: [!Panel {{}}, !StaysClearOfOthers {{tail: Tail}}]
        children: [{{name: Tail, rect: {{anchor: Bottom, size: 20}}, components: [!Panel {{}}]}}])",
                                                c.eyeTurn.x, c.eyeTurn.y, c.eyeTurn.z, c.at.x, c.at.y, c.at.z,
                                                c.turn.x, c.turn.y, c.turn.z));
        StepSeconds(0.5);
        const Vec2 settled = Get<StaysClearOfOthers>("Body").Offset();
        Step(3);
        EXPECT_EQ(Get<StaysClearOfOthers>("Body").Offset(), settled) << "it has come to rest";

        const Camera& camera = eye.RequireComponent<Camera>();
        const auto& body = Get<RectTransform>("Body");
        const float margin = body.Owner().RequireComponent<StaysClearOfOthers>().margin * 720.0f;
        Vec2 low(std::numeric_limits<float>::max());
        Vec2 high(std::numeric_limits<float>::lowest());
        for (const Vec3& corner : body.WorldCorners()) {
            low = glm::min(low, Vec2(camera.WorldToScreenPoint(corner)));
            high = glm::max(high, Vec2(camera.WorldToScreenPoint(corner)));
        }
        EXPECT_GT(low.x, margin - 2.0f) << "to " << high.x;
        EXPECT_LT(high.x, 1280.0f - margin + 2.0f) << "from " << low.x;
        EXPECT_TRUE(low.x < margin + 2.0f || high.x > 1280.0f - margin - 2.0f)
            << "it came in no further than that";

        const float tail = camera.WorldToScreenPoint(Get<RectTransform>("Tail").Position()).x;
        const float home =
            camera.WorldToScreenPoint(Get<RectTransform>("Bubble").TransformPoint({0, -50, 0})).x;
        const float middle = camera.WorldToScreenPoint(body.TransformPoint({0, -50, 0})).x;
        EXPECT_TRUE(low.x < tail && tail < high.x) << tail;
        if (c.tailReachesHome)
            EXPECT_NEAR(tail, home, 2.0f);
        else
            EXPECT_LT(std::abs(tail - home) + 40.0f, std::abs(middle - home)) << tail << " for " << home;

        eye.Destroy();
        Step();
    }
}

// A bubble whose place lies well beside the display, under it or behind the eye, belongs to somebody out of
// sight: it stays there rather than come in pointing at nobody, and fades out, even where some of it reaches into
// view; so does one just under it that stands so near the eye that it would cover much of the display. One cut by
// the edge comes in whole, and once its speaker walks out of view it goes back with them.
TEST_F(Canvases, AWorldRectangleFromNowhereInViewStaysAtItsPlaceAndFades) {
    const struct {
        const char* name;
        Vec3 at;
        Vec3 turn;
        float height;
        bool comesIn; ///< And shows; else it shows nowhere.
    } cases[] = {
        {"far off to the left", {-8, 0, 5}, {0, 0, 0}, 100, false},
        {"far off to the right, turned", {9, 0.5f, 5}, {0, 40, 0}, 100, false},
        {"beside the display and over its top", {-6, 4, 5}, {0, 0, 0}, 100, false},
        {"behind the eye", {-1, 0, -5}, {0, 180, 0}, 100, false},
        {"under the display, reaching into it", {0, -3.1f, 5}, {0, 0, 0}, 300, false},
        {"just under the display, but so near that it would fill much of it",
         {0, -0.35f, 2},
         {0, 0, 0},
         100,
         false},
        {"half over the left edge", {-3.4f, 0, 5}, {0, 0, 0}, 100, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& eye =
            SpawnYaml(fmt::format(R"(
components: [!Camera {{fieldOfView: 40, clear: Color, backgroundColor: white}}]
children:
  - name: Bubble
    position: [{}, {}, {}]
    rotation: [{}, {}, {}]
    rect: {{size: [200, {}]}}
    scale: 0.01
    components: [!Canvas {{mode: World, takesInput: false}}]
    children: [{{name: Body, rect: Fill, components: [!Panel {{color: 0000FF}}, !StaysClearOfOthers {{}}]}}])",
                                  c.at.x, c.at.y, c.at.z, c.turn.x, c.turn.y, c.turn.z, c.height));
        StepSeconds(0.5);
        EXPECT_EQ(Get<StaysClearOfOthers>("Body").Offset().x != 0.0f, c.comesIn);
        const Bitmap picture = Photograph();
        bool shows = false;
        for (int y = 4; y < 720; y += 8)
            for (int x = 4; x < 1280; x += 8)
                shows = shows || IsNear(picture.At(x, y), blue);
        EXPECT_EQ(shows, c.comesIn);

        Get<RectTransform>("Bubble").SetLocalPosition({-8, 0, 5});
        StepSeconds(0.5);
        EXPECT_EQ(Get<StaysClearOfOthers>("Body").Offset(), Vec2(0.0f)) << "gone with its speaker";
        eye.Destroy();
        Step();
    }
}

// What stands on the display, as a name over a head, is never covered: a bubble that would cover it rises clear, as of
// a lower bubble, and settles back once nothing is handed in any more.
TEST_F(Canvases, AWorldRectangleRisesClearOfWhatStandsOnTheDisplay) {
    SpawnYaml(R"(
components: [!Camera {fieldOfView: 60}]
children:
  - name: Bubble
    position: [0, 0, 5]
    rect: {size: [200, 100]}
    scale: 0.01
    components: [!Canvas {mode: World, takesInput: false}]
    children: [{name: Body, rect: Fill, components: [!Panel {}, !StaysClearOfOthers {}]}])");

    // Over the top of the bubble, whose bottom stands 0.087 of the view's height below its middle; the view is 577
    // of its units high there.
    const Rect name{0.85f, 0.55f, 0.1f, 0.04f};
    for (int frame = 0; frame < 3; ++frame) {
        StaysClearOfOthers::KeepClearOf(std::span(&name, 1));
        Step();
    }
    EXPECT_NEAR(Get<StaysClearOfOthers>("Body").Offset().y, (0.59f + 0.008f - 0.4134f) * 577.35f, 1.0f);
    EXPECT_NEAR(Get<StaysClearOfOthers>("Body").Offset().x, 0.0f, 1e-3f);

    StepSeconds(0.5);
    EXPECT_EQ(Get<StaysClearOfOthers>("Body").Offset(), Vec2(0.0f));
}

/// A red bubble over the view's middle that reaches up to where the screens' top row stands, on white.
constexpr const char* redBubbleUpTop = R"(
components: [!Camera {fieldOfView: 60, clear: Color, backgroundColor: white}]
children:
  - name: Bubble
    position: [0, 2, 5]
    rect: {size: [200, 100]}
    scale: 0.01
    components: [!Canvas {mode: World, takesInput: false}]
    children: [{name: Body, rect: Fill, components: [!Panel {color: FF0000}, !StaysClearOfOthers {}]}])";

// A bubble that would reach up under the purse at the top of the screens goes down under it while it shows, so
// that the purse is never drawn over its first line; once the purse has faded out, the bubble goes back.
TEST_F(Canvases, AWorldRectangleGoesDownUnderWhatAScreenShowsOverIt) {
    SpawnYaml(redBubbleUpTop);
    ShowScreen(R"(
- name: Purse
  rect: {anchor: Top, size: [400, 100]}
  components: [!Panel {color: 0000FF, raycastTarget: false}, !CanvasGroup {}, !StaysOverBubbles {}])");

    // Counted from the bottom, the bubble's 125 pixels stood from 547 to 671, the purse over its upper half from
    // 620; they now stand just under it, by the gap of 6 pixels.
    StepSeconds(0.5);
    const Bitmap under = Photograph();
    EXPECT_TRUE(IsNear(under.At(640, 660), blue));
    EXPECT_TRUE(IsNear(under.At(640, 610), red));
    EXPECT_TRUE(IsNear(under.At(640, 495), red));
    EXPECT_NEAR(Get<StaysClearOfOthers>("Body").Offset().y, -(100.0f + 5.76f - 49.0f) / 124.7f * 100.0f,
                1.0f);

    Get<CanvasGroup>("Purse").SetAlpha(0.0f);
    StepSeconds(0.5);
    const Bitmap back = Photograph();
    EXPECT_TRUE(IsNear(back.At(640, 660), red));
    EXPECT_TRUE(IsNear(back.At(640, 495), white));
    EXPECT_EQ(Get<StaysClearOfOthers>("Body").Offset(), Vec2(0.0f));
}

// The pause button keeps the bubbles under it as the purse does, with no group of its own: it shows as long as
// its screen does, and once that has faded out whole the bubble goes back up.
TEST_F(Canvases, AWorldRectangleGoesBackUpOnceTheScreenOverItHasFadedOut) {
    SpawnYaml(redBubbleUpTop);
    ShowScreen(R"(
- name: Switches
  rect: Fill
  components: [!CanvasGroup {}]
  children:
    - name: Pause
      rect: {anchor: Top, size: [400, 100]}
      components: [!Panel {color: 0000FF}, !Button {}, !StaysOverBubbles {}])");

    StepSeconds(0.5);
    EXPECT_LT(Get<StaysClearOfOthers>("Body").Offset().y, -40.0f) << "under the button";
    EXPECT_TRUE(IsNear(Photograph().At(640, 610), red));

    Get<CanvasGroup>("Switches").SetAlpha(0.0f);
    StepSeconds(0.5);
    EXPECT_EQ(Get<StaysClearOfOthers>("Body").Offset(), Vec2(0.0f));
    EXPECT_TRUE(IsNear(Photograph().At(640, 660), red));
}

// A name over a head shows first long after the curtains have opened, so a warm frame meets its material before.
TEST_F(Canvases, AWarmFrameMeetsTheMaterialsOfAWorldRectangleThatShowsNothingYet) {
    SpawnYaml(R"(
components: [!Camera {fieldOfView: 60, clear: Color, backgroundColor: white}]
children:
  - name: Name
    position: [0, 0, 5]
    rect: {size: [200, 100]}
    scale: 0.01
    components: [!Canvas {mode: World, takesInput: false}]
    children: [{name: Title, rect: Fill, components: [!Panel {color: FF0000, material: materials/UiOverScene}]}])");
    Get<Panel>("Title").SetEnabled(false);
    std::ignore = Photograph();
    const int bareFrame = Graphics::Statistics().drawCalls;

    Shader::SetLogsCompilation(true);
    LogCapture log;
    WarmUp::RequestScenes();
    EXPECT_TRUE(IsNear(Photograph().At(640, 360), white)) << "nothing of it shows";
    EXPECT_GT(Graphics::Statistics().drawCalls, bareFrame);

    Get<Panel>("Title").SetEnabled(true);
    EXPECT_TRUE(IsNear(Photograph().At(640, 360), red));
    EXPECT_EQ(log.Take(LogLevel::Info, "Compiling shaders/UiOverScene"), 1) << "once, in the warm frame";
    Shader::SetLogsCompilation(false);
}

TEST_F(Canvases, TextSurvivesAFullAtlas) {
    ShowScreen("- {rect: Fill, components: [!Panel {}]}\n- {rect: Center, text: Still here}");
    const Bitmap before = Photograph();

    ShapeAtlas& atlas = Global<ShapeAtlas>();
    const FontFace* face = Font::Default()->FaceFor(U'ж', false);
    for (std::uint32_t glyph = 1, generation = atlas.Generation(); atlas.Generation() == int(generation);
         ++glyph) {
        ASSERT_LT(glyph, 3000u);
        atlas.Glyph({.face = face, .index = glyph});
    }
    EXPECT_LE(LargestDifference(Photograph(), before), 2);
}

TEST_F(Canvases, ALabelsMaterialCanLayItsInkOnThicker) {
    ShowScreen(R"(
- {rect: Fill, components: [!Panel {}]}
- rect: {anchor: BottomLeft, size: [200, 100]}
  components: [!Label {text: Ink, fontSize: 60, color: 000000}]
- rect: {anchor: BottomLeft, size: [200, 100], position: [200, 0]}
  components: [!Label {text: Ink, fontSize: 60, color: 000000, material: !Material {shader: shaders/Ui.shader}}]
- rect: {anchor: BottomLeft, size: [200, 100], position: [400, 0]}
  components:
    - !Label {text: Ink, fontSize: 60, color: 000000,
              material: !Material {shader: shaders/Ui.shader, floats: {_Weight: 1}}})");

    const Bitmap picture = Photograph();
    const auto inkFrom = [&picture](int left) {
        int ink = 0;
        for (int y = 0; y < 100; ++y) {
            for (int x = left; x < left + 200; ++x)
                ink += 255 - picture.At(x, y).r;
        }
        return ink;
    };
    const int standard = inkFrom(0);
    EXPECT_NEAR(inkFrom(200), standard, standard / 100);
    EXPECT_GT(inkFrom(400), standard + standard / 10);
}

TEST_F(Canvases, AnIdleScreenDoesNoWork) {
    const auto& canvas = SpawnYaml("template: ui/WidgetSheet").RequireComponent<Canvas>();
    Step(5);
    const Canvas::Statistics settled = canvas.Totals();

    const AllocationCounter allocations;
    Step(10);
    EXPECT_EQ(allocations.Count(), 0u);
    EXPECT_EQ(canvas.Totals().layouts, settled.layouts);
    EXPECT_EQ(canvas.Totals().meshRebuilds, settled.meshRebuilds);
}

} // namespace
} // namespace Engine
