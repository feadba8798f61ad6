#include "Harness.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/Template.h"
#include "engine/scene/assets/Assets.h"
#include "game/contracts/DeclareAliases.h"
#include "game/contracts/world/IGameTime.h"
#include "game/core/injection/Inject.h"

#include <thread>

namespace Marovane {
namespace {

/// `ratio` sets a frame in which the phase, the weather and the track change against a frame at 60 a second.
void Jukebox(benchmark::State& state) {
    Bench::Stage stage;
    Window::SkipDrawing(true);
    DeclareAliases();
    AudioSystem::Get().output = AudioOutput::Loopback;
    for (const char* key : {"town/Providers", "town/Sun", "town/Atmosphere"})
        Assets::Load<Template>(key)->Instantiate();

    const auto frame = [] { Bench::Stage::Step(); };
    const auto changingFrame = [] {
        Inject::Get<IGameTime>()->SkipToNextPhase();
        Bench::Stage::Step();
    };

    // First, while the music is still being rendered.
    const LogCapture quiet;
    Bench::ReportRatio(state, changingFrame,
                       [] { std::this_thread::sleep_for(std::chrono::microseconds(16'667)); });

    Bench::Stage::Step(600);
    Bench::ReportAllocations(state, frame);
    Bench::Time(state, frame);
}

MAROVANE_BENCHMARK("World/Jukebox", Jukebox);

} // namespace
} // namespace Marovane
