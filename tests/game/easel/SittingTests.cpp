/*
 * Plays sittings at an easel in the running game and checks what they leave in the painting's
 * data, the inventories, the screen and the picture. Most tests start a sitting, which moves a
 * canvas to the easel and steps frames until the screen is ready, then send finger, wheel or
 * gamepad input or raise the screen's own events. Results are read from stored stamps, from the
 * painting's texture or from a screenshot. The screen helpers work only between the start of a
 * sitting and its end, because they look the screen up afresh under the main camera. Other tests
 * drive placement, poses, the cursor or the music directly, and one checks plain layout arithmetic
 * without a game.
 */
#include "CareerStage.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/Text.h"
#include "engine/base/Time.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/TargetGroup.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/CommandBuffer.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/effects/PostProcessVolume.h"
#include "engine/os/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/scene/assets/Assets.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/text/Label.h"
#include "game/activation/Activator.h"
#include "game/contracts/actors/IActorDictionary.h"
#include "game/contracts/conversation/IActorConversationTracker.h"
#include "game/contracts/easel/IEaselPaintingRunner.h"
#include "game/contracts/interaction/IInteractable.h"
#include "game/contracts/items/IInventoryDictionary.h"
#include "game/contracts/items/IItemDatabase.h"
#include "game/contracts/items/ItemEntryBase.h"
#include "game/contracts/music/IJukebox.h"
#include "game/contracts/view/IViewport.h"
#include "game/dialogue/feed/FeedWindows.h"
#include "game/easel/bindings/ChoiceBindings.h"
#include "game/easel/loading/PaintingPocketWatchers.h"
#include "game/easel/popup/PopupPlacer.h"
#include "game/easel/popup/PopupResolvers.h"
#include "game/easel/poses/PaintingPosesController.h"
#include "game/easel/rendering/DrawPaintCursorPassFeature.h"
#include "game/easel/rendering/RenderBlurredBackground.h"
#include "game/easel/runner/EaselRunnerConfigs.h"
#include "game/easel/runner/MonoEaselPaintingRunner.h"
#include "game/easel/screens/PaintingInterfaceMobileUI.h"
#include "game/easel/screens/PaintingOnScreen.h"
#include "game/easel/screens/PaintingPanelSpawner.h"
#include "game/easel/states/PaintingMusicState.h"
#include "game/items/actors/ActorInventory.h"
#include "game/items/world/PresentingSlotInventory.h"
#include "game/venue/Venue.h"
#include "support/FakeDevices.h"
#include "support/Listening.h"
#include "support/Repainting.h"
#include "support/Sketch.h"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>

namespace Marovane::Easel {
namespace {

using namespace Items::ActorInventory;

// These ids have to agree with the game's assets. The seven ids after roundBrush are further
// brushes, which the test of the size slider hands out and takes back. The two colours are
// positions in a palette, not colour values.
constexpr ItemId wideCanvas{100};
constexpr ItemId tallCanvas{101};
constexpr ItemId roundBrush{200};
constexpr PaintingModeId easelMode{1};
constexpr PaintingModeId tutorialMode{2};
constexpr int black = 0; // In the first palette.
constexpr int red = 8;

// Returns the worst difference in one channel of one pixel, so a single wrong pixel is not
// averaged away: (10, 20, 30, 255) against (12, 20, 25, 255) gives 5. The loop runs over the first
// bitmap, so the second must have at least as many pixels.
int LargestDifference(const Bitmap& first, const Bitmap& second) {
    int largest = 0;
    for (std::size_t i = 0; i < first.Pixels().size(); ++i) {
        const Color32 a = first.Pixels()[i];
        const Color32 b = second.Pixels()[i];
        largest = std::max(
            {largest, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
    }

    return largest;
}

/// A new career in the real game, with the player at the square's easel.
class Sitting : public CareerStage {
protected:
    static IActor& Player() { return *Inject::Get<IActorDictionary>()->FindActor(ActorId(1)); }
    static IActor& Stand() { return *Inject::Get<IActorDictionary>()->FindActor(ActorId(50)); }
    // The item on the easel is a painting with an id of its own once a sitting has begun, no
    // longer the blank canvas that was put there. Tests therefore ask for it after Begin and keep
    // the id if the painting may leave the easel.
    static ItemId OnEasel() { return IterateItems(Stand()).ToArray().at(0).reference; }
    static PaintingData DataOf(ItemId item) { return Inject::Get<IItemDatabase>()->GetPaintingData(item); }

    // Without a canvas the sitting goes on with whatever the easel holds, which may be nothing.
    // With one, the number that was really taken from the player is what the stand receives, so no
    // canvas is made up when the player has none.
    static void Begin(ItemId canvas = {}, PaintingModeId mode = easelMode) {
        if (canvas.IsValid())
            GiveItems(Stand(), canvas, TakeItems(Player(), canvas, 1));

        Inject::Get<IEaselPaintingRunner>()->Begin(Player(), Stand(), mode);
        // On a busy machine the career may still be repainting behind the curtains, with the town's camera
        // off, and the screen's template still loading.
        for (int frame = 0; frame < 6000 && !FindScreen(); ++frame)
            Step();
        // An empty easel shows no painting, and that ends this wait at once. If the screen did not
        // open in the wait before, Shown throws here, so a test stops with a clear message instead
        // of failing later on something else.
        for (int frame = 0; frame < 6000 && Shown() && !Shown()->GetPaintMaterial()->IsPaintable(); ++frame)
            Step();
        Step(10);
    }

    static PaintingInterfaceMobileCanvas* FindScreen() {
        const Camera* const camera = Camera::Main();
        return camera ? camera->Owner().GetComponentInChildren<PaintingInterfaceMobileCanvas>() : nullptr;
    }

    static PaintingInterfaceMobileCanvas& Screen() {
        PaintingInterfaceMobileCanvas* const screen = FindScreen();
        if (!screen)
            throw std::runtime_error("The painting screen never opened");
        return *screen;
    }

    static ISpawnedPainting* Shown() { return Screen().Owner().GetComponentInChildren<ISpawnedPainting>(); }

    // Goes from the control's own space through the main camera to screen pixels, so it holds for
    // any window size. The result is rounded down to a whole pixel. It must be asked for again
    // after a resize, since the control may have moved.
    static Vec2 CentreOf(std::string_view name) {
        const auto& rect = RectTransform::Require(*Screen().Owner().FindDescendant(name));
        return glm::floor(rect.LocalToScreenPoint(rect.LocalRect().Center(), Camera::Main()));
    }

    // Holds the finger at the first point for seven frames, then gives each point a frame of its
    // own, the first included: a path of two points takes nine frames. The finger is still down on
    // return, which the tests of interrupted strokes rely on; Stroke is the one that lifts it.
    static void Press(std::initializer_list<Vec2> path) {
        Fake::FingerDown(0, *path.begin());
        Step(7);
        for (const Vec2 point : path) {
            Fake::FingerMove(0, point);
            Step();
        }
    }

    static void Stroke(std::initializer_list<Vec2> path) {
        Press(path);
        Fake::FingerUp(0, *std::prev(path.end()));
        Step(4);
    }

    // A tap is a stroke of one point: down, held, moved to the same place and lifted, with four
    // frames afterwards for the control to respond.
    static void Tap(std::string_view name) { Stroke({CentreOf(name)}); }

    /// Confirms the painting on the easel, typing its name, and finishes it.
    static void Sign(const char* name) {
        // Typed text goes to the field that has the focus, so the name field is tapped before
        // typing, and Done is tapped before either. An empty name types nothing and leaves the
        // field as it was.
        Tap("Done");
        Tap("PaintingName");
        Fake::Type(name);
        Step(3);
        Tap("Finish");
    }

    // Sets the value and raises the event as well, as a choice on the screen would. Listeners hear
    // of the change through the event, while others read the value.
    static void PickColor(int index) {
        Screen().Data().selectedColor.value = index;
        Screen().Data().onSelectedColorChanged.Raise(index);
    }

    // The option is a position in the list of canvases on offer, not an item id, so its meaning
    // depends on what the player carries: with the wide canvas on the easel, option 0 is the tall
    // one.
    static void SwapTo(int option) {
        Tap("Canvases");
        Screen().Data().selectedCanvas.index = option;
        Screen().Data().onConfirmNewCanvas.Raise();
        Step(20);
    }

    // Drawing is switched on for a single frame and off again, which keeps the many stepped frames
    // cheap. That frame also advances the game, so input sent just before the call is handled in
    // it.
    static Bitmap Photograph() {
        Window::SkipDrawing(false);
        Step();
        Window::SkipDrawing(true);
        return Graphics::Screenshot();
    }

    /// From behind the painter's left shoulder, into the folder that MAROVANE_SHOTS names, if it names one.
    static void KeepPicture(const std::string& name, const Transform& place) {
        // With the variable unset, nothing is rendered or written, and the test's checks are the
        // same either way.
        const char* folder = std::getenv("MAROVANE_SHOTS");
        if (!folder)
            return;

        GameObject& eye = GameObject::Create("Witness");
        eye.GetTransform().SetPosition(place.TransformPoint({-2.4f, 1.9f, -1.2f}));
        eye.GetTransform().LookAt(place.TransformPoint({0.0f, 1.1f, 0.6f}));
        Camera& camera = eye.AddComponent<Camera>();
        // The camera stays disabled because it is rendered by hand, once, into its own target. The
        // game's main view is left to the main camera.
        camera.SetEnabled(false);
        camera.fieldOfView = 50.0f;
        const auto target = std::make_shared<RenderTexture>(TextureDescription{
            .width = 640, .height = 480, .format = TextureFormat::SrgbRgba8, .depthBits = 24});
        camera.SetTargetTexture(target);
        camera.Render();
        std::ofstream(Path(folder) / (name + ".png"), std::ios::binary)
            << AsText(Graphics::ReadPixels(target).EncodePng());
        eye.DestroyNow();
    }

    // Reads the painting's own output texture rather than the screen, so neither the window's size
    // nor the controls affect it.
    static Bitmap PictureOf(ItemId item) {
        return Graphics::ReadPixels(
            DataOf(item).Material()->GetRead(TextureIdConsts::TextureIdPaintOutputRGBA));
    }

    /// The middle of whatever is dark near a point, in pixels; only the picture's own are looked at.
    static std::optional<Vec2> MarkNear(const Bitmap& picture, Vec2i point) {
        // Looks up to 16 pixels to each side, cut off at the picture's edges: around (5, 300) in a
        // 1280 by 720 picture that is x from 0 to 21 and y from 284 to 316. A point far outside
        // leaves an empty range and so no mark.
        const Vec2i low = glm::max(point - 16, Vec2i(0));
        const Vec2i high = glm::min(point + 16, picture.Size() - 1);
        Vec2 sum(0.0f);
        float count = 0.0f;
        for (int y = low.y; y <= high.y; ++y) {
            for (int x = low.x; x <= high.x; ++x) {
                if (picture.At(x, y).g < 215) {
                    // Half a pixel is added so that the average is of pixel centres: dark pixels
                    // (10, 4) and (11, 4) give (11, 4.5).
                    sum += Vec2(x, y) + 0.5f;
                    ++count;
                }
            }
        }

        // No dark pixel gives no value, which keeps an empty result apart from a mark at the
        // origin and avoids dividing by zero.
        return count > 0.0f ? std::optional(sum / count) : std::nullopt;
    }
};

TEST_F(Sitting, PaintLandsUnderThePointerInTheFrameOfItsInput) {
    Begin(wideCanvas);
    PickColor(black);
    // A small brush keeps the whole mark inside the area that MarkNear searches, so its average is
    // the middle of the stamp.
    Screen().Data().brushSizeSlider.value = 0.008f;

    // The window's shape stands for the way the display is held, and the canvas, which lies across, turns with it.
    const struct {
        Vec2i size;
        int rotIndex;
    } cases[] = {{{1280, 720}, 0}, {{720, 1280}, 1}, {{1024, 768}, 0}, {{768, 1024}, 1}};
    // The offset carries on through all eight strokes, so no two fall on the same place. The first
    // lands at (-127, -93) from the easel's centre and the last at (34, 26). A mark left over from
    // an earlier stroke could not pass for the new one.
    Vec2 offset(-150.0f, -110.0f);
    for (const auto& c : cases) {
        Window::Resize(c.size);
        Step(5);
        for (int stroke = 0; stroke < 2; ++stroke) {
            SCOPED_TRACE(fmt::format("{} x {}, stroke {}", c.size.x, c.size.y, stroke));
            EXPECT_EQ(DataOf(OnEasel()).RotIndex(), c.rotIndex);
            Screen().Data().onTrash.Raise();
            const Vec2 point = CentreOf("Easel") + (offset += Vec2(23.0f, 17.0f));

            // The finger is sent by hand because Press would hold it for seven frames. Here one
            // frame passes between down and up, and the screenshot's own frame is the one after,
            // so paint that lags behind its input is missed or misplaced.
            Fake::FingerDown(0, point);
            Step();
            Fake::FingerUp(0, point);
            const std::optional<Vec2> mark = MarkNear(Photograph(), Vec2i(point));
            ASSERT_TRUE(mark);
            EXPECT_LE(glm::distance(*mark, point), 1.0f);
            Step(3);
        }
    }
}

// The window stands for the way a display is held: wide on its left side, tall upright. A tall canvas lies along a
// wide window, and the turn it keeps is the easel's as well, however often the window goes back and forth.
TEST_F(Sitting, ATallCanvasKeepsTheTurnOfTheWindowAndStandsSoOnTheEasel) {
    Begin(tallCanvas);
    const ItemId painting = OnEasel();
    // Each shape of window comes up twice or with a second size, so a turn that was added to the
    // last one instead of worked out from the window would drift: the wide window has to give 3
    // both times, and the upright ones 0.
    for (const auto& [size, rotIndex] : {std::pair{Vec2i(1280, 720), 3},
                                         {Vec2i(720, 1280), 0},
                                         {Vec2i(1280, 720), 3},
                                         {Vec2i(768, 1024), 0}}) {
        SCOPED_TRACE(fmt::format("{} x {}", size.x, size.y));
        Window::Resize(size);
        Step(40);
        EXPECT_EQ(DataOf(painting).RotIndex(), rotIndex);
    }

    Tap("Leave");
    EXPECT_EQ(DataOf(painting).RotIndex(), 0) << "leaving turned it";
}

TEST_F(Sitting, TheTownsPictureIsKeptOnlyWhileTheEaselIsUsed) {
    Begin(wideCanvas);
    Step(120);
    // The bitmap is not used; the call is made for the frame it draws.
    Photograph();
    ASSERT_TRUE(RenderBlurredBackground::IsKeepingEnlarged())
        << "the settled picture is shown from its bytes";

    Tap("Leave");
    Step(10);
    EXPECT_FALSE(RenderBlurredBackground::IsKeepingEnlarged());
}

// A canvas whose long side lies across is kept a quarter further round than the display, and the easel turns it as
// it keeps it: as the painter sees it on the easel, so it stands wherever it is put up next.
TEST_F(Sitting, ASidewaysCanvasStandsOnTheEaselAsItStandsWhenPutUpAgain) {
    Begin(wideCanvas);
    auto& slot =
        *dynamic_cast<Component&>(Stand()).Owner().GetComponentInChildren<Items::PresentingSlotInventory>();
    // The item is looked up at every call, because switching the slot off and on may replace the
    // spawned object and a stored reference would then be stale.
    const auto box = [&slot] {
        const auto& shown = dynamic_cast<Component&>(*slot.SpawnedItem());
        return shown.Owner().GetComponentInChildren<MeshRenderer>()->WorldBounds();
    };

    for (const auto& [size, isUpright] :
         {std::pair{Vec2i(720, 1280), true}, {Vec2i(1280, 720), false}, {Vec2i(768, 1024), true}}) {
        SCOPED_TRACE(fmt::format("{} x {}", size.x, size.y));
        Window::Resize(size);
        Step(40);
        const Bounds onEasel = box();
        EXPECT_EQ(onEasel.Size().y > onEasel.Size().x, isUpright);

        // Switching the slot off and on makes it put the painting up again from its stored data,
        // without the screen's help. The box afterwards must match the one the sitting left, in
        // size and in place.
        slot.SetEnabled(false);
        slot.SetEnabled(true);
        const Bounds putUp = box();
        EXPECT_LT(glm::distance(putUp.Size(), onEasel.Size()), 1e-3f);
        EXPECT_LT(glm::distance(putUp.center, onEasel.center), 1e-3f);
    }
}

TEST_F(Sitting, OnlyAStrokeOnTheCanvasPaints) {
    Begin(wideCanvas);
    PickColor(black);
    const Vec2 centre = CentreOf("Easel");

    // The stroke starts on the Brush button and then crosses the canvas. Where a stroke begins
    // decides whether it paints, so the canvas's centre has to stay blank.
    Stroke({CentreOf("Brush"), centre, centre - Vec2(100.0f, 0.0f)});
    EXPECT_FALSE(MarkNear(Photograph(), Vec2i(centre))) << "it began on a control";

    // The finger leaves the canvas at height 600, passes over the tools and comes back at height
    // 120. Had the point where it left been joined to the point where it returned, the line would
    // run down x = centre.x + 450 and mark height 360, which the last check finds blank.
    Stroke({{centre.x + 450.0f, 600.0f}, {1200.0f, 600.0f}, {1200.0f, 120.0f}, {centre.x + 450.0f, 120.0f}});
    const Bitmap picture = Photograph();
    EXPECT_TRUE(MarkNear(picture, Vec2i(centre.x + 450.0f, 120.0f))) << "it came back over the tools";
    EXPECT_FALSE(MarkNear(picture, Vec2i(centre.x + 450.0f, 360.0f)));
}

// A bid that comes in while the player paints waits folded behind the feed's button in the top left corner, and the
// painting keeps out of that corner, so that a stroke along its top from its very corner paints all the way.
TEST_F(Sitting, TheCornerOfTheCanvasIsPaintedBesideTheFeedsFoldedButton) {
    const auto feed = std::make_shared<UI::PaintingBidUI>();
    feed->Show();
    const auto bidder = std::make_shared<Dialogue::BidFeedDialogueInstance>(
        Assets::Load<Template>("ui/gallery/Bid")->Root().RequireComponent<UI::BidCanvas>(), Scenes::Active(),
        feed, 600.0f);
    bidder->Take();
    bidder->Bid({});
    Begin(wideCanvas);
    PickColor(black);
    Screen().Data().brushSizeSlider.value = 0.008f;

    const Camera* const camera = Camera::Main();
    const auto onScreen = [camera](const std::array<Vec3, 4>& corners) {
        // The area starts as the first corner alone. Starting from an empty rectangle at zero
        // would stretch every result to the screen's origin.
        Rect area = Rect::FromMinMax(Vec2(camera->WorldToScreenPoint(corners[0])),
                                     Vec2(camera->WorldToScreenPoint(corners[0])));
        for (const Vec3& corner : corners) {
            const Vec2 point(camera->WorldToScreenPoint(corner));
            area = Rect::FromMinMax(glm::min(area.Min(), point), glm::max(area.Max(), point));
        }
        return area;
    };
    auto& button = RectTransform::Require(*feed->GetCanvas().Owner().FindDescendant("Unfold"));
    // Kept before the loop, because the cases change the button's size and the first ones need the
    // size from the template.
    const Vec2 authored = button.Size();
    // A larger button, as a longer name or a larger portrait would make it, is left its corner too.
    const struct {
        Vec2i size;
        Vec2 button;
    } cases[] = {
        {{1280, 720}, authored}, {{720, 1280}, authored},         {{1920, 720}, authored},
        {{1024, 768}, authored}, {{1280, 720}, {280.0f, 120.0f}}, {{720, 1280}, {280.0f, 120.0f}},
    };
    for (const auto& [size, buttonSize] : cases) {
        SCOPED_TRACE(fmt::format("{} x {}, a button of {} x {}", size.x, size.y, buttonSize.x, buttonSize.y));
        button.SetSize(buttonSize);
        Window::Resize(size);
        Step(40);
        // Clears the stroke of the case before, whose paint could otherwise be taken for this
        // one's.
        Screen().Data().onTrash.Raise();
        Step(3);

        // The canvas's face, through its middle.
        const auto* canvas =
            dynamic_cast<Component&>(*Shown()).Owner().GetComponentInChildren<MeshRenderer>();
        // The local box's corners are taken through the canvas's transform, so a canvas that is
        // turned for the window is measured as it stands on the screen.
        const Bounds box = canvas->LocalBounds();
        const Vec3 low = box.center - box.extents;
        const Vec3 high = box.center + box.extents;
        const Transform& placed = canvas->GetTransform();
        const Rect painting = onScreen({placed.TransformPoint({low.x, low.y, box.center.z}),
                                        placed.TransformPoint({low.x, high.y, box.center.z}),
                                        placed.TransformPoint({high.x, low.y, box.center.z}),
                                        placed.TransformPoint({high.x, high.y, box.center.z})});
        ASSERT_TRUE(painting.Min().x >= 0.0f && painting.Max().y <= static_cast<float>(size.y))
            << "cut by the window";
        const Rect folded = onScreen(button.WorldCorners());
        // A hidden or collapsed button would overlap nothing and let the check below pass without
        // meaning, so its width is checked first.
        ASSERT_GT(folded.width, 100.0f) << "the button is not shown";
        EXPECT_GE(folded.Min().x, 0.0f);
        EXPECT_LE(folded.Max().y, static_cast<float>(size.y)) << "the window cuts the button";
        EXPECT_FALSE(painting.Overlaps(folded)) << "the button stands on the canvas";

        // The screen's points run up from the bottom, so the painting's top is its largest y.
        const Vec2 corner(painting.Min().x + 12.0f, painting.Max().y - 12.0f);
        const Vec2 end(painting.Max().x - 12.0f, corner.y);
        Stroke({corner, glm::mix(corner, end, 0.5f), end});
        const Bitmap picture = Photograph();
        for (const float along : {0.0f, 0.25f, 1.0f})
            EXPECT_TRUE(MarkNear(picture, Vec2i(glm::mix(corner, end, along)))) << along;
    }
    bidder->Release();
}

// The room is 1000 by 600, and the corner that stays clear 200 by 100.
TEST(PaintingOnScreen, ThePaintingStandsWhereItLeavesTheCornerClearAndIsLargest) {
    // Rectangles are measured from the room's centre, so the corner covers x from -500 to -300 and
    // y from 200 to 300. A shape of 800 by 600 fills the height and spans x from -400 to 400,
    // touching the corner. Below it, in 1000 by 500, the shape shrinks to about 667 by 500; beside
    // it, in 800 by 600, it keeps its full size, so the room beside is kept. A shape of 1200 by
    // 500 becomes 1000 by about 417, whose top at 208 just reaches the corner, and moving it lower
    // costs no size.
    const struct {
        Vec2 shape;
        Rect kept;
    } cases[] = {
        {{1200.0f, 500.0f}, Rect::FromMinMax({-500.0f, -300.0f}, {500.0f, 200.0f})}, // almost low enough
        {{300.0f, 600.0f}, Rect::FromMinMax({-500.0f, -300.0f}, {500.0f, 300.0f})}, // it stands clear already
        {{1000.0f, 100.0f}, Rect::FromMinMax({-500.0f, -300.0f}, {500.0f, 300.0f})}, // a strip, low enough
        {{1000.0f, 500.0f}, Rect::FromMinMax({-500.0f, -300.0f}, {500.0f, 200.0f})}, // width limits it: lower
        {{800.0f, 600.0f}, Rect::FromMinMax({-300.0f, -300.0f}, {500.0f, 300.0f})},  // beside keeps it larger
    };
    for (const auto& c : cases) {
        const Rect kept = PaintingOnScreen::ClearOfCorner({1000.0f, 600.0f}, c.shape, {200.0f, 100.0f});
        EXPECT_EQ(kept.Min(), c.kept.Min()) << c.shape.x << " x " << c.shape.y;
        EXPECT_EQ(kept.Max(), c.kept.Max()) << c.shape.x << " x " << c.shape.y;
    }
    // A corner with no size takes nothing away, so the whole room is kept.
    EXPECT_EQ(PaintingOnScreen::ClearOfCorner({1000.0f, 600.0f}, {400.0f, 300.0f}, {0.0f, 0.0f}).Size(),
              Vec2(1000.0f, 600.0f));
}

TEST_F(Sitting, ClosingTheWindowInMidStrokeLosesNothing) {
    Begin(wideCanvas);
    const ItemId painting = OnEasel();
    PickColor(8);
    Stroke({{100, 200}, {700, 260}});
    Tap("Leave");
    // Leaving reports false as the sitting's ending, where finishing a painting reports true.
    EXPECT_EQ(endings, std::vector{false});

    // The last move makes more stamps than one frame draws.
    Begin();
    PickColor(17);
    Screen().Data().brushSizeSlider.value = 0.005f;
    // Press leaves the finger down, so the game is told to quit while the stroke is still open and
    // stamps are still waiting to be drawn.
    Press({{60, 600}, {880, 100}});
    Application::FinishQuitting();
    // The picture and the number of stamps are taken while the game still exists, since the next
    // step ends it.
    const Bitmap live = PictureOf(painting);
    const std::size_t stamps = StampsOf(DataOf(painting).stampData).size();

    game.reset();
    // Files whose names start with the painting's id and an underscore are removed, so the
    // reloaded game has to repaint from the saved stamps. The listing is copied into a vector
    // first, because removing files while a directory iterator is walking over them makes it
    // uncertain what it goes on to visit.
    for (const auto& entry : std::vector(std::filesystem::recursive_directory_iterator(folder.path), {})) {
        if (entry.path().filename().string().starts_with(fmt::format("{}_", painting.id)))
            std::filesystem::remove(entry.path());
    }
    Launch(VenueFlow::Venue::LoadGame);
    Begin();

    ASSERT_EQ(OnEasel(), painting);
    // Confirms that the stroke was long enough for the case under test. With few stamps nothing
    // would be left waiting when the game quits.
    EXPECT_GT(stamps, 256u);
    EXPECT_EQ(StampsOf(DataOf(painting).stampData).size(), stamps);
    // Without this check, two pictures that were both blank would agree with each other and pass
    // the comparison below.
    EXPECT_GT(LargestDifference(live, Bitmap(live.Width(), live.Height())), 200) << "nothing was painted";
    // The second sitting went on from eight bits a channel, and the replay from more.
    EXPECT_LE(LargestDifference(PictureOf(painting), live), 3);
}

TEST_F(Sitting, AStrokeCutShortByTheWindowOrATurnIsKept) {
    Begin(wideCanvas);
    const ItemId painting = OnEasel();
    // Counted afresh at every call from the stored data, which is why each case leaves the easel
    // before it compares.
    const auto stamps = [&] { return StampsOf(DataOf(painting).stampData).size(); };

    const struct {
        const char* name;
        std::function<void()> interrupt;
    } cases[] = {
        {"focus lost", [] { Fake::LoseFocus(); }},
        {"window resized", [] { Window::Resize({1024, 768}); }},
        {"window turned", [] { Window::Resize({720, 1280}); }},
    };
    std::size_t before = 0;
    float height = 200.0f;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Press({{200.0f, height}, {500.0f, height + 40.0f}});
        // The interruption comes while the finger is down, and the lift arrives five frames later,
        // when the stroke may already have been closed. That late lift must neither lose the
        // stroke nor upset the next one.
        c.interrupt();
        Step(5);
        Fake::FingerUp(0, {500.0f, height + 40.0f});
        Step(4);
        // Each case paints 120 pixels further up, at 200, 320 and 440, on the same painting. The
        // number of stamps therefore has to grow with every case, and a total equal to the last
        // means that the stroke was lost.
        height += 120.0f;

        Tap("Leave");
        EXPECT_GT(stamps(), before);
        before = stamps();
        Begin();
    }
}

TEST_F(Sitting, SwappingKeepsAPaintingAndReturnsABlank) {
    Begin(wideCanvas);
    SwapTo(0);
    // A blank canvas that was not painted on goes back as the plain item it came from, so it
    // counts under the canvas's id and not as a painting.
    EXPECT_EQ(CountItems(Player(), wideCanvas), 1) << "untouched";
    EXPECT_EQ(DataOf(OnEasel()).Template(), tallCanvas);

    const ItemId painted = OnEasel();
    Stroke({CentreOf("Easel"), CentreOf("Easel") + 50.0f});
    // Opening the tool panel and closing it again between the stroke and the swap must not make
    // the game forget that this canvas was painted on.
    Tap("Brush");
    Screen().Data().onClickOutsideToolPanel.Raise();
    Step(3);
    SwapTo(0);

    EXPECT_EQ(CountItems(Player(), painted), 1) << "its edit had been restarted";
    // The tall canvas comes back as a painting with its own id, so none is left under the blank's
    // id. It also gets the default name, since no name was asked for in a swap.
    EXPECT_EQ(CountItems(Player(), tallCanvas), 0);
    EXPECT_EQ(DataOf(painted).Name().Value(), "Untitled");
    EXPECT_TRUE(DataOf(painted).IsAuthored());
}

TEST_F(Sitting, ConfirmingNamesThePaintingAndLeavesAnEaselThatCanBeLeft) {
    Begin(wideCanvas);
    const ItemId painting = OnEasel();
    // The field takes only what its own font draws: the Cyrillic is refused, the accented letter kept.
    Sign("Lac à l'aube Озеро");

    EXPECT_EQ(DataOf(painting).Name().Value(), "Lac à l'aube ");
    EXPECT_GT(DataOf(painting).timeSpent, 0.5f);
    EXPECT_EQ(CountItems(Player(), painting), 1);

    // The finished painting has gone to the player, so this sitting opens on an empty easel. The
    // stroke, the turn of the window and the trash that follow have no painting to act on and must
    // do no harm.
    Begin();
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(Screen().Data().isEaselEmpty);
    Stroke({{200, 100}, {400, 120}});
    Window::Resize({720, 1280});
    Step(3);
    Screen().Data().onTrash.Raise();
    Tap("Leave");

    // No mode has this id, so the sitting cannot start. Its ending is checked without a frame in
    // between, so it has to be reported during the call itself, as false.
    Inject::Get<IEaselPaintingRunner>()->Begin(Player(), Stand(), PaintingModeId(99));
    EXPECT_EQ(endings, (std::vector{true, false, false}));
}

TEST_F(Sitting, APaintingIsCreditedWithItsSittingsAndNotTheWalkBetween) {
    Step(600); // A while in the town before the first sitting.
    // Measured from just before the sitting begins, so the frames stepped in the town are outside
    // it. If those or the 600 between the two sittings were credited, the sum would miss by far
    // more than the 0.2 allowed.
    const float firstBegun = Time::Now();
    Begin(wideCanvas);
    const ItemId painting = OnEasel();
    Stroke({CentreOf("Easel"), CentreOf("Easel") + 50.0f});
    Tap("Leave");
    const float first = Time::Now() - firstBegun;

    Step(600); // And a while after it.
    const float secondBegun = Time::Now();
    Begin();
    Sign("Two sittings");
    const float second = Time::Now() - secondBegun;

    EXPECT_NEAR(DataOf(painting).timeSpent, first + second, 0.2f);
}

// Blanks are a name like any other and are kept as typed; the default name is for a field that is
// left empty.
TEST_F(Sitting, ConfirmingKeepsANameOfBlanks) {
    Begin(wideCanvas);
    const ItemId painting = OnEasel();
    Sign("   ");

    EXPECT_EQ(DataOf(painting).Name().Value(), "   ");
}

TEST_F(Sitting, ConfirmingWithNoNameGivesTheDefaultName) {
    Begin(wideCanvas);
    const ItemId painting = OnEasel();
    Sign("");

    EXPECT_EQ(DataOf(painting).Name().Value(), "Untitled");
}

TEST_F(Sitting, TheTutorialCanBeConfirmedAfterBothTasks) {
    // The first task is done by painting after a change of colour and the second by painting after
    // a change of size. Changing the size alone is not enough: the button to confirm stays hidden
    // until the next stroke.
    Begin(wideCanvas, tutorialMode);
    EXPECT_FALSE(Screen().Data().showExitButton);

    PickColor(red); // Black is what the palette begins with, so it would be no change.
    Stroke({{200, 300}, {400, 320}});
    // The slider is touched 60 pixels to the right of its middle, so that its value changes.
    Stroke({CentreOf("Size") + Vec2(60.0f, 0.0f)});
    EXPECT_FALSE(Screen().Data().showConfirmButton);

    Stroke({{200, 400}, {400, 420}});
    EXPECT_TRUE(Screen().Data().showConfirmButton);
}

TEST_F(Sitting, TheStandardScreenPaintsToo) {
    const auto phone = Assets::Load<PaintingMode>("easel/Modes/Easel");
    // The mode is put together by hand to get the standard screen, while its definition is
    // borrowed from the phone's mode so that easelMode still finds it. The fixture's Begin cannot
    // be used, since it waits for the mobile screen.
    const auto config = std::make_shared<ScreenSpacePaintingRunnerConfig>();
    config->screen = PaintingScreenKind::Standard;
    config->toolsSubInventory = Assets::Load<SubInventoryDefinition>("items/Pockets/Brushes");
    config->blurShader = Assets::Load<Shader>("shaders/BlurredBackground.shader");
    const auto mode = std::make_shared<PaintingMode>();
    mode->definition = phone->definition;
    mode->runnerConfig = config;

    auto& providers = Assets::Load<Template>("easel/Providers")->Instantiate();
    // The modes of this runner are replaced before frames are stepped and before the runner is
    // asked for, so that the sitting below is started with the mode built here.
    providers.RequireComponent<MonoEaselPaintingRunner>().paintingModes = {mode};
    Step(2);
    GiveItems(Stand(), wideCanvas, 1);
    Inject::Get<IEaselPaintingRunner>()->Begin(Player(), Stand(), easelMode);

    // The panel comes round by half turns, smoothly.
    const Transform* panel = nullptr;
    float largestStep = 0.0f;
    for (int frame = 0; frame < 120; ++frame) {
        // The panel appears some frames after the sitting begins. No step is measured until it has
        // been seen, so its first pose is not mistaken for a turn.
        const std::optional<Quat> before = panel ? std::optional(panel->LocalRotation()) : std::nullopt;
        Step();
        if (!panel) {
            if (auto* spawner = Camera::Main()->Owner().GetComponentInChildren<PaintingPanelSpawner>())
                panel = &spawner->GetTransform();
        } else if (before) {
            // The angle is that of the turn between two successive frames. A panel that snapped
            // round would show 180 degrees in one frame, far above the 20 allowed.
            largestStep = std::max(largestStep,
                                   glm::degrees(glm::angle(panel->LocalRotation() * glm::inverse(*before))));
        }
    }
    ASSERT_TRUE(panel);
    EXPECT_LT(largestStep, 20.0f);
    // After the turn, the panel's own up must lie along the vertical axis, either way up. The
    // absolute value accepts both, as the dot product is 1 or -1.
    EXPECT_NEAR(std::abs(glm::dot(panel->LocalRotation() * Axis::up, Axis::up)), 1.0f, 1e-4f)
        << "the panel inside it is turned by the other half";

    Stroke({{400, 360}, {520, 380}});
    Application::FinishQuitting();
    EXPECT_FALSE(StampsOf(DataOf(OnEasel()).stampData).empty());
}

TEST_F(Sitting, ThePortableEaselStandsOnlyWhereOneCanWalkAndIsUsableOnlyThere) {
    const PopupObjectId easel(1);
    auto& popup = dynamic_cast<Component&>(*Inject::Get<IActorDictionary>()->FindActor(ActorId(52)));
    auto& placer = *popup.Owner().GetComponentInParent<PopupPlacer>();
    const auto& touch = *popup.Owner().GetComponentInChildren<IInteractable>();

    EXPECT_FALSE(placer.QueryProposedPlacement(easel, {-20.0f, 0.0f, 40.0f}, noRotation)) << "in the lake";
    const PopupPlacement spot = placer.QueryProposedPlacement(easel, {3.0f, 0.0f, -3.0f}, noRotation);
    ASSERT_TRUE(spot);
    EXPECT_FALSE(touch.IsInteractable());

    // Placing the same easel twice must be the same as placing it once, so the single Hide below
    // is enough to take it away.
    placer.Place(easel, spot.position, spot.rotation);
    placer.Place(easel, spot.position, spot.rotation);
    EXPECT_TRUE(touch.IsInteractable());
    placer.Hide(easel);
    EXPECT_FALSE(touch.IsInteractable());
}

// While anything of the stall stands, the view shows it whole with the painter, backing away as she walks off
// but no further than the town has scenery for; packed up, the view is the painter's again.
TEST_F(Sitting, TheStallsViewFramesItWithThePainterAndStandsBackOnlySoFar) {
    const PopupObjectId easel(1);
    auto& popup = dynamic_cast<Component&>(*Inject::Get<IActorDictionary>()->FindActor(ActorId(52)));
    auto& placer = *popup.Owner().GetComponentInParent<PopupPlacer>();
    const VirtualCamera& stallCamera =
        placer.Owner().FindChild("StallCamera")->RequireComponent<VirtualCamera>();
    const CameraBrain& brain = *Camera::Main()->Owner().GetComponentInParent<CameraBrain>();
    const TargetGroup& group = placer.Owner().FindChild("Stall")->RequireComponent<TargetGroup>();
    const IViewport& viewport = *Inject::Get<IViewport>();
    // A point counts as in view only inside a margin of a twentieth of the window at every side,
    // so one that merely touches the edge does not pass.
    const auto inView = [&](Vec3 point) {
        const Vec2 at = viewport.WorldToViewportPoint(point);
        return at.x > 0.05f && at.x < 0.95f && at.y > 0.05f && at.y < 0.95f;
    };
    Step(10);
    EXPECT_NE(brain.LiveCamera(), &stallCamera);

    const PopupPlacement spot = placer.QueryProposedPlacement(easel, {3.0f, 0.0f, -3.0f}, noRotation);
    ASSERT_TRUE(spot);
    placer.Place(easel, spot.position, spot.rotation);
    // The painter is put close to the stall first, to give a distance to compare with. The frames
    // that follow let the view pass to the stall's camera and settle.
    Player().GetModules().motor->Teleport(spot.position + Vec3(1.5f, 0.0f, -1.0f), noRotation, true);
    Step(240);
    EXPECT_EQ(brain.LiveCamera(), &stallCamera);
    const float near = glm::distance(viewport.Position(), group.GetTransform().Position());
    EXPECT_TRUE(inView(spot.position) && inView(Player().Position()));

    Player().GetModules().motor->Teleport(spot.position + Vec3(14.0f, 0.0f, 0.0f), noRotation, true);
    Step(360);
    // The painter stands 14 from the stall, and a circle around two points that far apart has a
    // radius of 7. A group that left her out would be much smaller.
    EXPECT_NEAR(group.Radius(), 7.0f, 0.5f) << "the painter is one of the group";
    const float far = glm::distance(viewport.Position(), group.GetTransform().Position());
    // The view has to back away by more than 3 to take her in, yet stay within its limit. The
    // distance is taken to the group's centre, which moves with her, so it measures the camera's
    // backing away and not her walk.
    EXPECT_GT(far, near + 3.0f);
    EXPECT_LT(far, near + 10.5f) << "it stood back further than it may";
    EXPECT_TRUE(inView(spot.position) && inView(Player().Position()));

    placer.Hide(easel);
    Step(10);
    EXPECT_NE(brain.LiveCamera(), &stallCamera);
}

TEST_F(Sitting, TheSizeKeepsToTheBrushInHandAndTheListMarksWhatIsInUse) {
    // With the round brush this makes eight brushes carried, of which the screen offers six.
    for (ItemId::Number brush = roundBrush.id + 1; brush < roundBrush.id + 8; ++brush)
        GiveItems(Player(), ItemId(brush), 1);
    Begin(wideCanvas);
    const auto pick = [](int option) {
        Screen().Data().selectedBrushTool.value = option;
        Screen().Data().onBrushToolSelectionChange.Raise(option);
        Step(2);
    };
    // Opens the list, notes which tiles are switched on and closes it again. It returns all of
    // them, so a test also notices when two tiles are marked at once.
    const auto marked = [] {
        Tap("Brush");
        std::vector<int> on;
        for (const auto* tile : Screen().Owner().GetComponentsInChildren<BrushToolToggleFlowComponent>()) {
            if (tile->Owner().RequireComponent<Toggle>().IsOn())
                on.push_back(tile->GroupIndex());
        }
        Screen().Data().onClickOutsideToolPanel.Raise();
        Step(3);
        return on;
    };

    const int options = static_cast<int>(Screen().Data().brushToolOptions.size());
    ASSERT_EQ(options, 6) << "the other two are spare";
    // The pointer rests on the canvas, so the wheel changes the brush's size and does not scroll a
    // list.
    Fake::MouseMove(CentreOf("Easel"));
    const UI::SliderData& size = Screen().Data().brushSizeSlider;
    for (int option = 0; option < options; ++option) {
        SCOPED_TRACE(option);
        pick(option);
        // The wheel is turned far more than the slider is long, so the value must stop exactly at
        // its end. The limits are read through the reference after every pick, so they are those
        // of the brush now in hand.
        Fake::Wheel(-60);
        Step(3);
        EXPECT_FLOAT_EQ(size.value, size.min);
        Fake::Wheel(60);
        Step(3);
        EXPECT_FLOAT_EQ(size.value, size.max);
    }
    EXPECT_EQ(marked(), std::vector{options - 1});

    // With the brush in use gone, the first is taken, and both the list and the name say so.
    const std::string first = Screen().Data().brushToolOptions.front().toolDisplayName.Value();
    ASSERT_EQ(first, "Round brush");
    // The brushes are taken away between two sittings. The last pick, option 5, no longer exists
    // when the next one begins, so the choice has to fall back to option 0.
    Tap("Leave");
    for (ItemId::Number brush = roundBrush.id + 1; brush < roundBrush.id + 8; ++brush)
        TakeItems(Player(), ItemId(brush), 1);
    Begin();
    EXPECT_EQ(Screen().Data().selectedBrushTool.value, 0);
    EXPECT_EQ(marked(), std::vector{0});
    GameObject& name = *Screen().Owner().FindDescendant("Brush")->FindDescendant("Name");
    EXPECT_EQ(name.RequireComponent<Label>().Text(), first);

    // A tile of the longer list that was still hovered names nothing beyond this one.
    name.RequireComponent<SelectedToolTextFlowComponent>().UpdateToolList(options - 1, true);
    Step(2);
    EXPECT_EQ(name.RequireComponent<Label>().Text(), first);
}

TEST_F(Sitting, TheShoulderButtonsPushTheSizeAlongItsSlider) {
    Begin(wideCanvas);
    const UI::SliderData& size = Screen().Data().brushSizeSlider;
    Fake::Controller pad;
    // The button stays down for the given number of frames and is then released, and 20 more
    // frames let the value come to rest before it is read.
    const auto hold = [&pad](SDL_GameControllerButton button, int frames) {
        pad.SetButton(button, true);
        Step(frames);

        pad.SetButton(button, false);
        Step(20);
    };
    Step(2); // The pad is plugged in.

    // Long enough to reach the lower end from wherever the slider began, so the short push that
    // follows starts from a known value.
    hold(SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 150);
    EXPECT_FLOAT_EQ(size.value, size.min);
    hold(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, 20);
    EXPECT_GT(size.value, size.min);
    EXPECT_LT(size.value, size.max) << "a short push goes part of the way";
}

// The light follows the gamepad's choice of colour, and leaves it for the brushes' sheet, which covers the colours.
TEST_F(Sitting, ALongCareersPurseIsReadBesideAWholeDoneAndBack) {
    GiveItems(Player(), Assets::Load<ItemEntryBase>("items/Tokens/Money")->Reference(), 99'999);
    Begin(wideCanvas);
    const auto sizeOf = [](std::string_view name) {
        // Sizes are taken in the control's local space, so the same limits hold for all three
        // windows.
        return RectTransform::Require(*Screen().Owner().FindDescendant(name)).LocalRect().Size();
    };
    auto& money = Screen().Owner().FindDescendant("Money")->RequireComponent<Label>();
    for (const Vec2i size : {Vec2i(1280, 720), Vec2i(720, 1280), Vec2i(1024, 768)}) {
        SCOPED_TRACE(fmt::format("{} x {}", size.x, size.y));
        Window::Resize(size);
        Step(120); // The sum counts up to what the purse holds.
        // A new career already holds 50, so the gift of 99,999 makes 100,049. The text is searched
        // without its markup and may have other characters around the number.
        EXPECT_NE(money.PlainText().find("100049"), std::string::npos) << money.PlainText();
        EXPECT_GE(money.FontSize(), 18.0f) << "the sum was squeezed to be small";
        // In the screen's own units, as wide as their words and icons make them.
        EXPECT_GE(sizeOf("Done").x, 119.5f);
        EXPECT_GE(sizeOf("Leave").x, 55.5f);
        EXPECT_NEAR(sizeOf("Done").y, sizeOf("Leave").y, 0.5f)
            << "Done and the back button no longer stand as a pair";
    }
}

TEST_F(Sitting, TheSpotlightLeavesTheColourThatTheBrushesSheetCovers) {
    Begin(wideCanvas);
    const Light& light = *Screen().Owner().FindDescendant("Lamp")->GetComponent<Light>();
    Fake::Controller pad;
    // The button is held for three frames, and the 60 after its release let the light finish
    // fading in or out before it is read.
    const auto press = [&pad](SDL_GameControllerButton button) {
        pad.SetButton(button, true);
        Step(3);
        pad.SetButton(button, false);
        Step(60);
    };
    Step(2); // The pad is plugged in.

    press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    EXPECT_GT(light.intensity, 0.0f) << "the colour chosen is lit";

    // The first pull opens the sheet with the brushes. With one brush carried there is no other to
    // go on to, so the next pull closes the sheet again.
    const auto pull = [&pad] {
        pad.SetTrigger(SDL_CONTROLLER_AXIS_TRIGGERLEFT, true);
        Step(3);
        pad.SetTrigger(SDL_CONTROLLER_AXIS_TRIGGERLEFT, false);
        Step(60);
    };
    pull();
    ASSERT_TRUE(Screen().Data().toolPanelIsShowing);
    EXPECT_EQ(light.intensity, 0.0f) << "the covered colour is still lit";

    pull(); // Round the brushes, and back to the colours.
    ASSERT_FALSE(Screen().Data().toolPanelIsShowing);
    press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    EXPECT_GT(light.intensity, 0.0f) << "the next colour is lit";
}

TEST_F(Sitting, EmptyingOneWatchedPocketLetsGoOfItsPaintingsAlone) {
    auto& database = *Inject::Get<IItemDatabase>();
    // One painting goes on the square's easel and the other on the portable one. Both pockets are
    // watched by the same object, so clearing one shows whether releases are kept apart by pocket.
    const ItemId kept = database.GeneratePainting(wideCanvas);
    const ItemId cleared = database.GeneratePainting(tallCanvas);
    GiveItems(Stand(), kept, 1);
    const ActorId popup(52);
    GiveItems(*Inject::Get<IActorDictionary>()->FindActor(popup), cleared, 1);

    auto& watcher = GameObject::Create("Watcher").AddComponent<MonoKeepPaintingsLoaded>();
    const auto display = Assets::Load<SubInventoryDefinition>("items/Pockets/Display");
    watcher.subInventory = display;
    watcher.actors = {Assets::Load<ActorDefinition>("easel/Actors/SquareEasel"),
                      Assets::Load<ActorDefinition>("easel/Actors/PopupEasel")};
    // It hears of the pockets from the activation's next pass, which comes at its own rate rather than on
    // some frame: waiting a few frames for it made this test pass or fail with the length of the intro.
    Activation::Activator::ManualUpdate();
    Step(3);
    // Throws away what was logged during the setup, so the counts below are of releases caused by
    // the clearing.
    log.Take(LogLevel::Info);

    // The easels let go of what they show as well.
    Inject::Get<IInventoryDictionary>()->Find(popup, display->Id())->Clear();
    Step(3);
    // More than one release is allowed here, because the easel lets go of the painting as well as
    // the watcher. For the painting that was kept, even one would be wrong.
    EXPECT_GE(log.Take(LogLevel::Info, fmt::format("Release {};Full", cleared)), 1);
    EXPECT_EQ(log.Take(LogLevel::Info, fmt::format("Release {};Full", kept)), 0);

    // The watcher goes while the game is still running, and two frames are stepped so that its
    // removal takes effect before the fixture ends.
    watcher.Owner().Destroy();
    Step(2);
}

TEST_F(Sitting, WhatThePainterCannotCarryStaysOnTheEasel) {
    // A painter whose one pocket is full.
    IActor& laden = *Inject::Get<IActorDictionary>()->FindActor(ActorId(52));
    const ItemId load = Inject::Get<IItemDatabase>()->GeneratePainting(tallCanvas);
    // Nothing is left over, so the painting went into the pocket and now takes up its room.
    ASSERT_EQ(GiveItems(laden, load, 1), 0);
    GiveItems(Stand(), wideCanvas, TakeItems(Player(), wideCanvas, 1));

    Inject::Get<IEaselPaintingRunner>()->Begin(laden, Stand(), easelMode);
    // The wait is written out because the fixture's Begin seats the player, and here it is another
    // actor who paints.
    for (int frame = 0; frame < 6000 && !(Shown() && Shown()->GetPaintMaterial()->IsPaintable()); ++frame)
        Step();
    Step(10);
    const ItemId painting = OnEasel();
    Tap("Done");
    Tap("Finish");

    // The sitting still ends as confirmed although the painting could not be handed over. It stays
    // on the easel under the same id, and the load in the pocket is not pushed out.
    EXPECT_EQ(endings, std::vector{true});
    EXPECT_EQ(OnEasel(), painting);
    EXPECT_EQ(CountItems(laden, load), 1);
}

TEST_F(Sitting, NothingIsDrawnBeforeThePaintingHasLoaded) {
    // Never stored, so it is repainted from its long stream, a little every frame.
    Painting::Sketch sketch;
    sketch.Use(Painting::BrushNamed("Round"), Color(0.2f, 0.3f, 0.6f), 0.03f);
    // The curve swings from side to side many times while it climbs slowly: x stays between 0.1
    // and 0.9, and y goes from 0.1 to 0.4 as t goes from 0 to 1. Its 40,000 samples make a stream
    // long enough that the stroke below comes while it is being repainted.
    sketch.Curve(40000, [](float t) { return Vec2(0.5f + 0.4f * std::sin(600.0f * t), 0.1f + 0.3f * t); });
    const ItemId painting = Inject::Get<IItemDatabase>()->GeneratePainting(wideCanvas);
    PaintingData data = DataOf(painting);
    data.inputStream = sketch.Stream();
    data.ApplyChanges();
    GiveItems(Stand(), painting, 1);

    // Started directly, because the fixture's Begin would wait until the painting had loaded and
    // there would be no loading left to paint into.
    Inject::Get<IEaselPaintingRunner>()->Begin(Player(), Stand(), easelMode);
    Step(3);
    Stroke({{200, 300}, {400, 320}, {420, 400}});
    // If the painting were ready by now, the stroke would be an ordinary one and the checks below
    // would say nothing about loading.
    ASSERT_FALSE(DataOf(painting).IsPaintable()) << "the stroke must come while it loads";
    for (int frame = 0; frame < 6000 && !DataOf(painting).IsPaintable(); ++frame)
        Step();
    // Counted once the repainting is done, so a stroke that was held back and added later shows up
    // as extra stamps.
    const std::size_t repainted = StampsOf(DataOf(painting).stampData).size();
    Step(10);
    Tap("Leave");

    EXPECT_TRUE(*DataOf(painting).inputStream == *sketch.Stream())
        << "a stroke made while it loaded was kept";
    EXPECT_EQ(StampsOf(DataOf(painting).stampData).size(), repainted);
}

TEST_F(Sitting, ASwapThatThePainterHasNoRoomForLeavesTheEaselAsItWas) {
    // The player's canvas pocket gets room for one stack. The assets end with the game.
    Launch([](SaveFileHandle slot) { return VenueFlow::Venue::NewGame(slot); }, std::nullopt,
           [] {
               const auto pocket = Assets::Load<SubInventoryDefinition>("items/Pockets/Canvases");
               const_cast<SubInventoryDefinition&>(*pocket).maxStackCount = 1;
           });
    // The limit has to be in place before the new game hands out its canvases. That the second one
    // is absent shows that it was.
    ASSERT_EQ(CountItems(Player(), tallCanvas), 0) << "the second starting canvas found no room";

    Begin(wideCanvas);
    const ItemId painted = OnEasel();
    Stroke({CentreOf("Easel"), CentreOf("Easel") + 50.0f});
    // The two tall canvases make one stack and take the pocket's only place. The swap would use
    // one of them, but the other keeps the place taken, so the painting could not be handed back
    // and the swap must be refused as a whole.
    GiveItems(Player(), tallCanvas, 2);
    SwapTo(0);

    EXPECT_EQ(OnEasel(), painted);
    EXPECT_EQ(CountItems(Player(), tallCanvas), 2);
    EXPECT_EQ(CountItems(Player(), painted), 0);
    EXPECT_TRUE(Shown());

    // Taking the last canvas of the stack makes the room.
    TakeItems(Player(), tallCanvas, 1);
    SwapTo(0);
    EXPECT_EQ(CountItems(Player(), painted), 1);
    EXPECT_EQ(DataOf(OnEasel()).Template(), tallCanvas);
}

TEST_F(Sitting, APlacementThatFindsNoSpotStartsNoConversation) {
    auto& placing =
        *dynamic_cast<Component&>(Player()).Owner().GetComponentInChildren<PlaceItemResolverBehaviour>();
    const PopupObjectId table = Assets::Load<PopupObjectDefinition>("easel/Popups/Table")->Id();
    const ItemId pass = Assets::Load<ItemEntryBase>("items/Tokens/PortableTable")->Reference();
    auto& conversations = *Inject::Get<IActorConversationTracker>();
    // The reply must be done whether or not the table was set down, since whoever asked waits for
    // it. The three frames afterwards give a conversation time to start, so its absence is a real
    // result.
    const auto place = [&] {
        const auto reply = placing.Resolve({table});
        for (int frame = 0; frame < 600 && !reply->IsDone(); ++frame)
            Step();
        EXPECT_TRUE(reply->IsDone());
        Step(3);
    };

    // The table stands only for a painter who carries it.
    TakeItems(Player(), pass, 1);
    place();
    EXPECT_FALSE(conversations.IsInConversation(Player().Id()));

    GiveItems(Player(), pass, 1);
    place();
    EXPECT_TRUE(conversations.IsInConversation(Player().Id())) << "it asks for a painting once it stands";
}

// The painter walks up to Ottavia from each side and sets the easel down: it never stands on her, and the painter
// stands at it to paint, clear of her too. Where nobody stands, it goes where it was asked.
TEST_F(Sitting, ThePortableEaselIsNeverSetDownOnSomebody) {
    auto& placing =
        *dynamic_cast<Component&>(Player()).Owner().GetComponentInChildren<PlaceItemResolverBehaviour>();
    auto& popup = dynamic_cast<Component&>(*Inject::Get<IActorDictionary>()->FindActor(ActorId(52)));
    auto& placer = *popup.Owner().GetComponentInParent<PopupPlacer>();
    const PopupObjectId easel = Assets::Load<PopupObjectDefinition>("easel/Popups/Easel")->Id();
    const IActor* ottavia = nullptr;
    for (const IActor* actor : Inject::Get<IActorDictionary>()->GetIterator())
        if (dynamic_cast<const Component&>(*actor).Owner().Name() == "Ottavia")
            ottavia = actor;
    ASSERT_NE(ottavia, nullptr);
    // Measures along the ground and leaves height out, so uneven ground does not add to a
    // distance.
    const auto apart = [](Vec3 a, Vec3 b) { return glm::length(Vec2{a.x - b.x, a.z - b.z}); };

    const PopupPlacement open = placer.QueryProposedPlacement(easel, {3.0f, 0.0f, -3.0f}, noRotation);
    ASSERT_TRUE(open);
    EXPECT_LT(apart(open.position, {3.0f, 0.0f, -3.0f}), 0.05f) << "moved where nobody stands";

    for (const float facing : {0.0f, 50.0f, 140.0f, 230.0f, 310.0f}) {
        SCOPED_TRACE(fmt::format("facing {} degrees", facing));
        const Vec3 her = ottavia->Position();
        const Quat turn = FromEuler({0.0f, facing, 0.0f});
        // Puts the player 0.85 short of her and facing her. At 0 degrees that is 0.85 towards -z,
        // looking along +z, so an easel set down straight ahead would land on or near her.
        Player().GetModules().motor->Teleport(her - turn * Vec3{0.0f, 0.0f, 0.85f}, turn, true);
        Step(3);

        const auto reply = placing.Resolve({easel});
        for (int frame = 0; frame < 600 && !reply->IsDone(); ++frame)
            Step();
        ASSERT_TRUE(reply->IsDone());
        ASSERT_TRUE(placer.IsShowing(easel));
        const Vec3 stands = placer.GetPlacement(easel).position;
        EXPECT_GE(apart(stands, ottavia->Position()), 0.8f) << "set down on her";
        EXPECT_GE(apart(Player().Position(), ottavia->Position()), 0.8f) << "painting from inside her";
        EXPECT_LT(apart(Player().Position(), stands), 1.3f) << "the painter stands away from the easel";
        // The easel is packed up before the next side, so each round starts with none standing and
        // IsShowing speaks for that round's placement.
        placer.Hide(easel);
        Step(3);
    }
}

TEST_F(Sitting, TheBrushIsHeardWhileItMoves) {
    // The game is started again with its sound sent to a loopback, from which the test can read
    // what would have been played.
    Launch([](SaveFileHandle slot) { return VenueFlow::Venue::NewGame(slot); }, AudioOutput::Loopback);
    AudioSystem& audio = AudioSystem::Get();
    // Music plays whether or not the brush moves and would hide the difference between the
    // measurements.
    audio.GetMixer().SetBusVolume("master/music", 0.0f);
    Begin(wideCanvas);

    const Vec2 centre = CentreOf("Easel");
    // Runs 60 frames and takes a sixtieth of a second of sound after each, so every measurement
    // covers one second and they can be compared.
    const auto listen = [&](const std::function<void(int)>& act) {
        Samples heard;
        for (int frame = 0; frame < 60; ++frame) {
            act(frame);
            Step();
            Listening::Append(heard, audio.Capture(1.0 / 60.0));
        }
        return Listening::Loudness(heard);
    };
    const auto sweep = [&](int frame) {
        // The finger moves in every frame and stays within 240 pixels of the centre in each
        // direction, so the brush does not come to rest while it is being listened to.
        Fake::FingerMove(0, centre + 240.0f * Vec2(std::sin(0.3f * frame), std::cos(0.2f * frame)));
    };

    const float still = listen([](int) {});
    Fake::FingerDown(0, centre);
    const float painting = listen(sweep);
    Fake::FingerUp(0, centre);
    const float after = listen([](int) {});

    // Painting has to be more than twice as loud as the louder of the two quiet measurements. The
    // small constant matters when those are silent: twice nothing is nothing, and any trace of
    // sound would pass.
    EXPECT_GT(painting, 2.0f * std::max(still, after) + 0.002f) << still << " " << painting << " " << after;
}

TEST_F(Sitting, APainterWithoutABrushPaintsNothingAndFailsNothing) {
    TakeItems(Player(), roundBrush, CountItems(Player(), roundBrush));
    Begin(wideCanvas);
    const ItemId painting = OnEasel();

    Stroke({{200, 300}, {400, 320}, {420, 400}});
    // The size is changed with no brush in hand, as a player could still do with the slider, and
    // has to be harmless.
    Screen().Data().brushSizeSlider.value = 0.3f;
    Step(3);
    Tap("Leave");

    EXPECT_TRUE(StampsOf(DataOf(painting).stampData).empty());
    EXPECT_EQ(endings, std::vector{false});
}

TEST_F(Sitting, ThePainterLeansToTheSidePaintedAndHoldsTheHandsOwnBrushWhenAPoseNamesNone) {
    GameObject& figure =
        dynamic_cast<Component&>(Player()).Owner().GetComponentInChildren<PaintingPosesController>()->Owner();
    auto& poses = figure.RequireComponent<PaintingPosesController>();
    const Animator& animator = figure.RequireComponent<Animator>();
    const GameObject& ownBrush = *figure.FindDescendant("Grip")->FindChild("item_bristleBrush");
    const GameObject& offset = *figure.FindDescendant("Grip")->FindChild("Brush Offset");

    // Steered as the easel steers it, on the square's easel, where the painter stands facing the canvas.
    Begin(wideCanvas);
    // Asks the stand for what it is presenting and takes the matrix from canvas to world from it,
    // so the brush can be given a place both on the canvas and in the world.
    const auto frame = Stand().SendMessage(GetPresentingItemHandle{});
    const Mat4 canvasToWorld = frame->Resolve().handle->CanvasToWorld();
    const Transform& easel = dynamic_cast<Component&>(Stand()).GetTransform();
    const Transform& place =
        dynamic_cast<Component&>(Stand()).Owner().FindChild("PaintersPlace")->GetTransform();
    Player().GetModules().motor->Teleport(place.Position(), easel.Rotation(), true);
    const auto pose = poses.Resolve({.showCharacter = true});
    IPoseManipulator& steer = *pose->Resolve().manipulator;
    // The right side of the canvas is tried with a brush item and the left with an invalid one.
    // The second round thus also checks that the brush made for the first has been removed.
    for (const float side : {1.0f, -1.0f}) {
        SCOPED_TRACE(side > 0 ? "canvas +x" : "canvas -x");
        const Vec3 onCanvas(side * 0.3f, 0.0f, 0.0f);
        const Vec3 tip = TransformPoint(canvasToWorld, onCanvas);
        steer.SetOffsetFromCenter(onCanvas);
        steer.SetPosition(tip);
        steer.SetIsDoingContact(true);
        steer.SetBrushItem(side > 0 ? roundBrush : ItemId::Invalid());
        Step(90);

        // Finds which side of the easel the brush is really on, whichever way the canvas's x runs
        // in the world. The product with the animator's value is positive when the two signs
        // agree: -0.3 and -0.4 give 0.12, which passes, while -0.3 and 0.4 give -0.12.
        const float towardsTheRight = glm::dot(tip - easel.Position(), easel.Right());
        EXPECT_GT(towardsTheRight * animator.GetFloat("paintingX"), 0.05f) << "it leant away from the brush";
        EXPECT_EQ(ownBrush.IsActiveInHierarchy(), side < 0) << "the hand held two brushes, or none";
        EXPECT_EQ(offset.ChildCount(), side > 0 ? 1 : 0);
        KeepPicture(side > 0 ? "pose-brush-item-right" : "pose-own-brush-left", place);
    }
    // Ending the pose must give the hand its own brush back and leave nothing under the offset,
    // whatever the last round had set.
    pose->Cancel();
    Step(3);
    EXPECT_TRUE(pose->IsDone());
    EXPECT_TRUE(ownBrush.IsActiveSelf());
    EXPECT_EQ(offset.ChildCount(), 0);
}

TEST_F(Sitting, APoseThatIsReplacedIsDone) {
    auto& poses =
        *dynamic_cast<Component&>(Player()).Owner().GetComponentInChildren<PaintingPosesController>();
    // The first reply is not cancelled by the test. The second call alone has to complete it,
    // while the second reply stays open because its pose is still in force.
    const auto first = poses.Resolve({.showCharacter = true});
    const auto second = poses.Resolve({.showCharacter = false});

    EXPECT_TRUE(first->IsDone()) << "the painter would wait for it for ever";
    EXPECT_FALSE(second->IsDone());
}

TEST_F(Sitting, ACursorOfNoSizeDrawsNothing) {
    using InputManagement::CursorPassState;
    const auto feature = Assets::Load<DrawPaintCursorPassFeature>("easel/Renderers/Cursor");
    const Camera& camera = *Camera::Main();
    const VolumeStack volumes;
    const Vec3 ahead = camera.GetTransform().Position() + 2.0f * camera.GetTransform().Forward();

    CursorPassState& cursor = CursorPassState::Get();
    // The cursor's state is shared by the whole program, so it is copied here and put back at the
    // end; otherwise this test's cursor would carry over to later ones.
    const CursorPassState before = cursor;
    cursor.shouldRender = true;
    cursor.mode = InputManagement::CursorRenderMode::ColorInvert;
    for (const float size : {0.0f, 0.001f}) {
        SCOPED_TRACE(size);
        cursor.meshTransform = glm::scale(glm::translate(Mat4(1.0f), ahead), Vec3(size));
        CommandBuffer commands;
        feature->Record(commands, {camera, volumes, Mat4(1.0f), Mat4(1.0f)});
        // A scale of 0 must record no commands at all, while 0.001 must still record some. The
        // second size shows that the first was left out for its size and not for its place or
        // mode.
        EXPECT_EQ(commands.IsEmpty(), size == 0.0f);
    }
    cursor = before;
}

/// Counts the holds on the music that are not let go.
class Jukebox final : public DefaultJukebox {
public:
    // Answers for the jukebox contract for as long as this object lives, so it has to exist before
    // the music state enters its first sitting.
    Jukebox() { Inject::OverrideAlias<IJukebox>(this); }
    ~Jukebox() override { Inject::AbandonAlias<IJukebox>(this); }

    // Counts the call and leaves the making of the modifier to the base class, so the caller gets
    // a usable one.
    std::shared_ptr<IModifier> ApplyModifier(JukeboxModifierId modifier) override {
        ++applied;
        return DefaultJukebox::ApplyModifier(modifier);
    }

    int applied = 0;
};

/// A painter who holds one brush, and nothing to paint on.
class Holding final : public Painting::IDrawingPaintingStateContext, public Painting::IBrush {
public:
    explicit Holding(BrushId brush) : brush(brush) {}

    BlitColor Color() const override { return {}; }
    float BrushSize() const override { return 0.05f; }
    // The painter serves as its own brush, so the id given to the constructor is the one the music
    // state looks up.
    const IBrush& Brush() const override { return *this; }
    ICanvas* Canvas() const override { return nullptr; }
    ItemId CanvasItemId() const override { return {}; }
    bool IsBrushOnCanvas() const override { return false; }
    void SetIsBrushOnCanvas(bool) override {}
    std::optional<Mat4> GetBrushCursorTransform() const override { return std::nullopt; }
    void SetBrushTransform(const Mat4&) override {}
    void ClearBrushTransform() override {}

    std::shared_ptr<const Texture> PatternTexture() const override { return nullptr; }
    BrushId Id() const override { return brush; }
    float CurrentAngle() const override { return 0.0f; }
    void Draw(const ICanvas&, std::span<const CanvasStamp>, CommandBuffer&, bool) override {}

private:
    BrushId brush;
};

TEST_F(Sitting, EverySittingWithABrushPlaysItsMusic) {
    Jukebox jukebox;
    const auto config = std::make_shared<PaintingMusicStateConfig>();
    const auto modifier = std::make_shared<JukeboxModifier>();
    modifier->id = 7;
    const auto round = Assets::Load<Painting::BrushConfig>("painting/brushes/Round");
    // Ties the music to the round brush; the painter below carries the same id, so the state finds
    // this entry.
    config->mappings.push_back({round, modifier, 0.5f});

    const Holding painter(round->Id());
    PaintingMusicState music(painter, config);
    for (int sitting = 1; sitting <= 2; ++sitting) {
        music.Enter();
        music.Update(0.1f);
        music.Update(0.1f);
        music.Exit();
        // The total equals the number of sittings. The second update of a sitting must not ask for
        // the modifier again, and a second sitting on the same state object must ask for its own
        // after the first was left.
        EXPECT_EQ(jukebox.applied, sitting);
    }
}

} // namespace
} // namespace Marovane::Easel
