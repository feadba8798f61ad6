/*
 * Gives the benchmarks a running game and the means to measure it. A Stage starts the game
 * offscreen with its own user folder and the test data, and Step runs its frames at a fixed 1/60
 * of a second. Time runs the loop that the library times, while the Report functions measure by
 * themselves and leave their results in the state's counters.
 */
#include "Harness.h"

#include "engine/base/Time.h"
#include "engine/os/Application.h"
#include "engine/scene/assets/Assets.h"
#include "support/AllocationCounter.h"
#include "support/TestData.h"

namespace Marovane::Bench {
namespace {

// Called from Stage's initialiser list, so the folders are redirected before the game is built.
// For this, userFolder must be declared ahead of game.
GameOptions OffscreenIn(const Path& userFolder) {
    Folders::RedirectUserFolders(userFolder);
    return {.window = Window::Kind::Offscreen};
}

double SecondsForOne(const Work& work, int repeats) {
    const double start = Engine::Time::WallSeconds();
    for (int i = 0; i < repeats; ++i)
        work();
    return (Engine::Time::WallSeconds() - start) / repeats;
}

/// Enough to outlast the clock's own cost, and few enough to fit between two interruptions. Warms up too.
int RepeatsFor(const Work& work) {
    constexpr double sampleSeconds = 0.002;
    int repeats = 1;
    work();
    // Work of 0.3 ms goes through 1, 2 and 4 repeats and stops at 8, which take 2.4 ms.
    while (SecondsForOne(work, repeats) * repeats < sampleSeconds)
        repeats *= 2;
    return repeats;
}

} // namespace

Stage::Stage() : game(OffscreenIn(userFolder.path)) {
    Assets::Mount(TestDataFolder());
}

void Stage::Step(int frames) {
    for (int i = 0; i < frames; ++i)
        Application::RunFrame(1.0 / 60.0);
}

void Time(benchmark::State& state, const Work& work) {
    for ([[maybe_unused]] auto iteration : state)
        work();
}

// Times the two works in turns, so a slow spell of the machine tends to hit both halves of a
// ratio. The median, the eighth of the 15 sorted ratios, ignores the odd sample that was
// disturbed.
double Compare(const Work& work, const Work& other) {
    const int workRepeats = RepeatsFor(work);
    const int otherRepeats = RepeatsFor(other);

    std::array<double, 15> ratios{};
    for (double& ratio : ratios) {
        ratio = SecondsForOne(work, workRepeats);
        ratio /= SecondsForOne(other, otherRepeats);
    }

    std::ranges::sort(ratios);
    return ratios[ratios.size() / 2];
}

void ReportRatio(benchmark::State& state, const Work& work, const Work& floor) {
    state.counters["ratio"] = Compare(work, floor);
}

// Work whose cost is linear gives about 10, and work whose cost stays constant about 1.
void ReportGrowth(benchmark::State& state, const Work& work, const Work& tenTimesTheWork) {
    state.counters["growth"] = Compare(tenTimesTheWork, work);
}

// The first 20 frames go uncounted, so that buffers that grow once do not show. The result is an
// average: 30 allocations in the next 20 frames give 1.5.
void ReportAllocations(benchmark::State& state, const Work& frame) {
    constexpr int frames = 20;
    for (int i = 0; i < frames; ++i)
        frame();

    const AllocationCounter counter;
    for (int i = 0; i < frames; ++i)
        frame();
    const double allocations = static_cast<double>(counter.Count()) / frames;
    state.counters["allocations"] = allocations;
}

} // namespace Marovane::Bench

BENCHMARK_MAIN();
