#pragma once

#include "app/Game.h"
#include "support/TemporaryFolder.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <optional>

/// Registers `void function(benchmark::State&)` under a name such as "Scene/IdleFrame".
#define MAROVANE_BENCHMARK(name, function)                                                                   \
    BENCHMARK(function)->Name(name)->UseRealTime()->Unit(benchmark::kMicrosecond)

/// Each figure compares two things that are timed in turns within one run, so it holds on any machine.
namespace Marovane::Bench {

using Work = std::function<void()>;

/// The whole engine with every type, an offscreen window, tests/data/ and empty user folders. The game itself
/// starts only if `game.Start()` is called.
class Stage {
public:
    Stage();

    static void Step(int frames = 1);

private:
    TemporaryFolder userFolder;

public:
    Game game;
};

/// Runs the benchmark's own timed loop.
void Time(benchmark::State& state, const Work& work);

/// The median, over several rounds, of the time of `work` over the time of `other`.
double Compare(const Work& work, const Work& other);

/// `ratio`: the time of the work over the time of its floor.
void ReportRatio(benchmark::State& state, const Work& work, const Work& floor);

/// `growth`: the time for ten times the work over the time for the work.
void ReportGrowth(benchmark::State& state, const Work& work, const Work& tenTimesTheWork);

/// `allocations`: calls of operator new in one frame, once it has settled.
void ReportAllocations(benchmark::State& state, const Work& frame);

} // namespace Marovane::Bench
