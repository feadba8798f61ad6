/*
 * Paints a long run of strokes at an easel with a fake finger, to see whether a frame costs more
 * once about a thousand strokes lie on the painting. SitDownAtEasel starts the game unseen and
 * opens the painting, PaintStroke feeds it, and ProcessorTimeOfDrawnFrame takes the cost of ten
 * strokes early and late. The strokes pile up on one painting, so the order of calls in EaselFrame
 * is part of the measure.
 */
#include "Harness.h"
#include "engine/graphics/Graphics.h"
#include "game/contracts/actors/IActor.h"
#include "game/contracts/actors/IActorDictionary.h"
#include "game/contracts/easel/IEaselPaintingRunner.h"
#include "game/items/actors/ActorInventory.h"
#include "game/venue/Venue.h"
#include "support/FakeDevices.h"

#include <ctime>

namespace Marovane::Bench {
namespace {

constexpr int framesPerStroke = 8;

void SitDownAtEasel(Stage& stage) {
    Window::SkipDrawing(true);
    stage.game.Start();

    AsyncOperationPtr<> entering;
    // An operation still running is only stepped, and one that ended without a valid result is
    // started again, so the loop ends at the first valid result.
    while (!entering || !entering->Result().IsValid()) {
        if (!entering || !entering->KeepWaiting())
            entering = VenueFlow::Venue::NewGame(SaveFileHandle(0));
        Stage::Step();
    }

    IActor& player = *Inject::Get<IActorDictionary>()->FindActor(ActorId(1));
    IActor& easel = *Inject::Get<IActorDictionary>()->FindActor(ActorId(50));
    Items::ActorInventory::GiveItems(easel, ItemId(100), 1);
    Inject::Get<IEaselPaintingRunner>()->Begin(player, easel, PaintingModeId(1));
    Stage::Step(180);
}

// Takes nine steps: seven while the finger moves and two after it lifts. The remainders spread the
// starts over 100 to 599 on both axes: index 20 begins at (340, 160) and ends 200 further right.
void PaintStroke(int index) {
    const Vec2 start(100 + index * 37 % 500, 100 + index * 53 % 500);
    Fake::FingerDown(0, start);
    for (int frame = 1; frame < framesPerStroke; ++frame) {
        Stage::Step();
        Fake::FingerMove(0, start + Vec2(25.0f * static_cast<float>(frame), 0.0f));
    }

    Fake::FingerUp(0, start + Vec2(25.0f * framesPerStroke, 0.0f));
    Stage::Step(2);
    Graphics::Finish();
}

/// Of all threads, in milliseconds. A painting cannot go back to its first stroke, so the two ends cannot be
/// timed in turns, and the wall clock would measure the machine's other work.
double ProcessorTimeOfDrawnFrame() {
    constexpr int strokes = 10;
    Window::SkipDrawing(false);
    const std::clock_t start = std::clock();
    for (int i = 0; i < strokes; ++i)
        PaintStroke(i);

    Window::SkipDrawing(true);
    // Ten strokes of nine steps make 90 frames to divide by.
    return 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC /
           (strokes * (framesPerStroke + 1));
}

void EaselFrame(benchmark::State& state) {
    Stage stage;
    SitDownAtEasel(stage);
    ProcessorTimeOfDrawnFrame(); // Compiles the shaders.

    const double first = ProcessorTimeOfDrawnFrame();
    // Adds 980 strokes to the twenty painted by the two calls above, which makes a thousand before
    // the second measure.
    for (int stroke = 20; stroke < 1000; ++stroke)
        PaintStroke(stroke);
    const double thousandth = ProcessorTimeOfDrawnFrame();

    // ProcessorTimeOfDrawnFrame leaves drawing switched off, and the timed strokes are to be
    // drawn.
    Window::SkipDrawing(false);
    Time(state, [] { PaintStroke(0); });
    state.counters["ratio"] = thousandth / first;
    state.counters["frameCpuMs"] = thousandth;
}

} // namespace

MAROVANE_BENCHMARK("Easel/Frame", EaselFrame)->Iterations(5);

} // namespace Marovane::Bench
