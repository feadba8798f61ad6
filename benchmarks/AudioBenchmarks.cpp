#include "Harness.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/Time.h"
#include "engine/scene/assets/Assets.h"

#include <thread>

namespace Marovane {
namespace {

/// A piece of music that nobody has heard yet, so that its rendering is still to come.
Ref<SoundBank> FreshScore(int serial) {
    constexpr const char* bank = R"(!SoundBank
events:
  - path: music/fresh{}
    bus: master/music
    layers:
      - sound:
          peak: 0.4
          score:
            tempo: 120
            parts:
              - instrument: 24
                notes: >
                  C4 E4 G4 C5 | A3 C4 E4 A4 | F3 A3 C4 F4 | G3 B3 D4 G4 |
                  C4 E4 G4 C5 | A3 C4 E4 A4 | F3 A3 C4 F4 | G3 B3 D4 G4 |
)";
    const std::string key = fmt::format("bench/Fresh{}", serial);
    Assets::AddYaml(key, fmt::format(fmt::runtime(bank), serial));
    return Assets::Load<SoundBank>(key);
}

/// `ratio`: the time that starting a new piece of music takes on the main thread, over the time that its
/// rendering then takes in the background. Median of several pieces; each is new, so none is cached.
void StartScore(benchmark::State& state) {
    Bench::Stage stage;
    Window::SkipDrawing(true);
    AudioSystem& audio = AudioSystem::Get();
    audio.output = AudioOutput::Loopback;
    audio.Initialize();

    int serial = 0;
    const auto measure = [&] {
        audio.LoadBank(FreshScore(++serial));
        const std::string path = fmt::format("music/fresh{}", serial);

        const double begin = Time::WallSeconds();
        const auto instance = audio.CreateInstance(path);
        instance->Start();
        const double started = Time::WallSeconds();
        while (instance->State() == PlaybackState::Starting)
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        const double rendered = Time::WallSeconds();

        instance->Stop(StopMode::Immediate);
        return std::pair(started - begin, rendered - started);
    };

    std::vector<double> ratios;
    std::vector<double> startSeconds;
    for (int round = 0; round < 9; ++round) {
        const auto [start, render] = measure();
        ratios.push_back(start / render);
        startSeconds.push_back(start);
    }
    std::ranges::sort(ratios);
    std::ranges::sort(startSeconds);
    state.counters["ratio"] = ratios[ratios.size() / 2];
    state.counters["start_us"] = startSeconds[startSeconds.size() / 2] * 1e6;

    Bench::Time(state, [&] { measure(); });
}

MAROVANE_BENCHMARK("Audio/StartScore", StartScore)->Iterations(3);

} // namespace
} // namespace Marovane
