/*
 * Plays sittings at a mural wall through the running game, with faked finger input and stepped
 * frames, and checks what each one leaves in the item database. A test opens a sitting, drags a
 * finger across the spot where the wall appears, then raises an event of the screen or quits the
 * application to end it. Wall data, camera and screen are looked up again at each call, so
 * readings from before and after a sitting can be compared.
 */
#include "CareerStage.h"
#include "engine/graphics/Camera.h"
#include "engine/os/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scenes.h"
#include "game/contracts/actors/IActorDictionary.h"
#include "game/contracts/easel/IEaselPaintingRunner.h"
#include "game/contracts/gallery/IArtworkAnalyser.h"
#include "game/contracts/items/IItemDatabase.h"
#include "game/contracts/painting/TrackedStampData.h"
#include "game/easel/screens/PaintingInterfaceMobileUI.h"
#include "game/items/actors/ActorInventory.h"
#include "game/venue/Venue.h"
#include "support/FakeDevices.h"

#include <gtest/gtest.h>

namespace Marovane::Easel {
namespace {

using namespace Items::ActorInventory;

constexpr ItemId squareWall{550};
constexpr ActorId player{1};
constexpr ActorId studioBook{63};
constexpr ActorId mural{73};
constexpr PaintingModeId muralMode{4};

/// A new career in the real game, with the square's wall in view.
class WorldPainting : public CareerStage {
protected:
    static IActor& Actor(ActorId id) { return *Inject::Get<IActorDictionary>()->FindActor(id); }
    static PaintingData Wall() { return Inject::Get<IItemDatabase>()->GetPaintingData(squareWall); }
    static std::size_t WallStamps() { return StampsOf(Wall().stampData).size(); }

    // Null is a normal answer while there is no main camera or no screen below its owner; Begin
    // polls on it.
    static PaintingInterfaceMobileCanvas* FindScreen() {
        const Camera* const camera = Camera::Main();
        return camera ? camera->Owner().GetComponentInChildren<PaintingInterfaceMobileCanvas>() : nullptr;
    }

    // Waits up to 6000 frames for the screen and for a paintable wall material, which is the
    // wall's own whichever easel is passed. Running out of frames reports nothing here, so the
    // caller is the one to meet the missing screen.
    static void Begin(ActorId easel) {
        Inject::Get<IEaselPaintingRunner>()->Begin(Actor(player), Actor(easel), muralMode);
        for (int frame = 0; frame < 6000 && (!FindScreen() || !Wall().Material()->IsPaintable()); ++frame)
            Step();
        Step(10);
    }

    /// Where the middle of the wall's paint is on the screen.
    static Vec2 WallOnScreen() {
        const GameObject* paint = Scenes::FindObject("Mural")->FindDescendant("Paint");
        return Vec2(Camera::Main()->WorldToScreenPoint(paint->GetTransform().Position()));
    }

    static void Stroke(Vec2 from, Vec2 to) {
        Fake::FingerDown(0, from);
        Step(7);
        // The finger covers a tenth of the way per frame and reaches the end point at i = 10. The
        // divisor must be a float, as whole-number division would hold the finger at the start
        // until the last move.
        for (int i = 1; i <= 10; ++i) {
            Fake::FingerMove(0, glm::mix(from, to, i / 10.0f));
            Step();
        }
        Fake::FingerUp(0, to);
        Step(4);
    }

    static void StrokeOverWall() {
        // With the wall's middle at (400, 300), the finger goes from (370, 300) to (430, 310).
        Stroke(WallOnScreen() - Vec2(30.0f, 0.0f), WallOnScreen() + Vec2(30.0f, 10.0f));
    }

    static void Raise(Event<>& event) {
        event.Raise();
        Step(3);
    }
};

TEST_F(WorldPainting, DoneAndLeaveBothKeepTheStrokesAndHaveTheWallAppraised) {
    for (const bool confirming : {true, false}) {
        SCOPED_TRACE(confirming ? "done" : "left");
        // Both passes paint the same wall in one career, so the second begins with the strokes of
        // the first and needs its own baseline.
        const std::size_t before = WallStamps();
        const float timeBefore = Wall().timeSpent;
        Begin(mural);
        StrokeOverWall();
        Step(30);

        auto& data = FindScreen()->Data();
        Raise(confirming ? data.onOpenConfirmPopup : data.onExit);
        ASSERT_FALSE(endings.empty());
        EXPECT_EQ(endings.back(), confirming);
        EXPECT_GT(WallStamps(), before);
        EXPECT_GT(Wall().timeSpent, timeBefore);
        EXPECT_EQ(CountItems(Actor(mural), squareWall), 1) << "the wall keeps its painting";

        const IArtAnalysis* analysis = nullptr;
        for (int frame = 0; frame < 600 && !analysis; ++frame) {
            Step();
            analysis = Inject::Get<IArtworkAnalyser>()->TryObtainAnalysis(squareWall);
        }
        ASSERT_TRUE(analysis);
        // The time spent has just grown, so an analysis left over from the previous pass would
        // carry a smaller figure and fail here.
        EXPECT_FLOAT_EQ(analysis->GetTimeSpent(), Wall().timeSpent);
    }
    EXPECT_EQ(endings, (std::vector{true, false}));
}

// Closing the window in the middle of a sitting ends it, which stores the strokes before the last save.
TEST_F(WorldPainting, TheWallKeepsItsStrokesWhenTheGameIsClosedInMidSitting) {
    Begin(mural);
    StrokeOverWall();
    Application::FinishQuitting();
    const std::size_t stamps = WallStamps();
    // Without this, a load that restored nothing could still pass by matching 0 with 0.
    ASSERT_GT(stamps, 0u);
    EXPECT_EQ(endings, std::vector{false});

    Launch(VenueFlow::Venue::LoadGame);
    EXPECT_EQ(WallStamps(), stamps);
}

// A sitting that finds no painting to hold must not go on with the one that an earlier sitting held.
TEST_F(WorldPainting, ASittingWithoutAPaintingPaintsNoEarlierOne) {
    Begin(mural);
    StrokeOverWall();
    Raise(FindScreen()->Data().onExit);
    const std::size_t stamps = WallStamps();
    const std::size_t inputs = Wall().inputStream->size();
    ASSERT_GT(stamps, 0u);

    const struct {
        const char* name;
        ActorId easel;
        bool emptyWall;
        int errors;
    } cases[] = {
        {"an actor that houses no canvas", studioBook, false, 1},
        {"a wall that holds no painting", mural, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The painting is moved to the player rather than destroyed, so its stamps can still be
        // counted while the wall is empty.
        if (c.emptyWall)
            GiveItems(Actor(player), squareWall, TakeItems(Actor(mural), squareWall, 1));

        // The runner is called directly and given a fixed 20 frames, since Begin would wait on the
        // wall's material, which says nothing about what this sitting holds.
        Inject::Get<IEaselPaintingRunner>()->Begin(Actor(player), Actor(c.easel), muralMode);
        Step(20);
        StrokeOverWall();
        Raise(FindScreen()->Data().onExit);
        EXPECT_EQ(log.Take(LogLevel::Error, "No house found"), c.errors);
        EXPECT_EQ(WallStamps(), stamps);
        EXPECT_EQ(Wall().inputStream->size(), inputs);

        if (c.emptyWall)
            GiveItems(Actor(mural), squareWall, TakeItems(Actor(player), squareWall, 1));
    }
}

} // namespace
} // namespace Marovane::Easel
