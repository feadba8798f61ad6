#include "Harness.h"
#include "engine/base/Jobs.h"
#include "engine/graphics/Graphics.h"
#include "game/venue/Venue.h"

#include <malloc.h>

namespace Marovane::Bench {
namespace {

using VenueFlow::Venue;

template<class Condition>
void StepUntil(Condition isDone) {
    while (!isDone()) {
        Jobs::CompleteAll();
        Stage::Step();
    }
}

void Await(const AsyncOperationPtr<>& operation) {
    StepUntil([&] { return !operation->KeepWaiting(); });
}

void StartUp(Stage& stage) {
    Window::SkipDrawing(true);
    stage.game.Start();
    StepUntil([] { return Venue::IsSceneReady().Data(); });
}

void DrawOneFrame() {
    Window::SkipDrawing(false);
    Stage::Step();
    Graphics::Finish();
    Window::SkipDrawing(true);
}

double BytesInUse() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

/// `ratio`: the work of starting, up to the title's first picture, over the time behind the curtains.
void Boot(benchmark::State& state) {
    constexpr double secondsBehindCurtains = 3.0;

    for (auto _ : state) {
        const double began = Engine::Time::WallSeconds();
        Stage stage;
        StartUp(stage);
        DrawOneFrame();
        state.counters["ratio"] = (Engine::Time::WallSeconds() - began) / secondsBehindCurtains;
    }
}

/// `growth`: the memory in use after twenty rounds of menu, game and menu, over that after the second.
void Rounds(benchmark::State& state) {
    for (auto _ : state) {
        Stage stage;
        StartUp(stage);
        Stage::Step(300);

        double afterSecond = 0.0;
        for (int round = 1; round <= 20; ++round) {
            Await(Venue::LoadGame({}));
            DrawOneFrame();
            Await(Venue::SaveGame());
            Await(Venue::QuitToMenu());
            // Memory is read in a settled menu: the driver frees a texture only once a later frame has finished.
            Stage::Step(300);
            DrawOneFrame();
            if (round == 2)
                afterSecond = BytesInUse();
        }
        state.counters["growth"] = BytesInUse() / afterSecond;
    }
}

} // namespace

MAROVANE_BENCHMARK("Venue/Boot", Boot)->Iterations(1);
MAROVANE_BENCHMARK("Venue/Rounds", Rounds)->Iterations(1);

} // namespace Marovane::Bench
