#include "GlRecording.h"
#include "Harness.h"
#include "engine/base/Time.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Quality.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/scene/assets/Assets.h"

namespace Marovane {
namespace {

/// As many parts and triangles as a townsperson, each part with a shadow that is drawn anew every frame.
constexpr const char* figure = R"(!Template
model:
  parts:
    - {name: Body, at: [0, 0.95, 0], shapes: [{sphere: [0.6, 0.8, 0.5], segments: 16, color: teal}]}
    - {name: Head, parent: Body, at: [0, 0.7, 0], shapes: [{sphere: 0.7, segments: 20, color: plasterPeach}]}
    - {name: Hat, parent: Head, at: [0, 0.25, 0], shapes: [{sphere: [0.9, 0.3, 0.9], segments: 16, color: accent}]}
    - {name: Eyes, parent: Head, shapes: [{sphere: 0.08, segments: 8, at: [0.12, 0, -0.32], mirror: true, color: ink}]}
    - {name: ArmL, parent: Body, at: [0.35, 0, 0], shapes: &limb [{sphere: [0.2, 0.6, 0.2], segments: 10, color: wood}]}
    - {name: ArmR, parent: Body, at: [-0.35, 0, 0], shapes: *limb}
    - {name: LegL, parent: Body, at: [0.14, -0.6, 0], shapes: *limb}
    - {name: LegR, parent: Body, at: [-0.14, -0.6, 0], shapes: *limb}
)";

void AddFigures(int count) {
    Assets::AddYaml("Figure", figure);
    for (int i = 0; i < count; ++i) {
        const Vec3 onCircle = FromEuler({0, 360.0f * i / count, 0}) * Axis::forward * 5.0f;
        Assets::Load<Template>("Figure")->Instantiate({.position = Vec3(0.5f, 0, 3) + onCircle});
    }
}

void StreetFrameAt(benchmark::State& state, std::optional<int> level) {
    Bench::Stage stage;
    if (level)
        Quality::SetLevel(*level);
    Scenes::Load("Street");
    AddFigures(10);

    // The fountain fills up unseen, and then time stands still so that every frame is the recorded one.
    Window::SkipDrawing(true);
    Bench::Stage::Step(120);
    Window::SkipDrawing(false);
    Time::SetScale(0);
    Bench::Stage::Step(3);

    const Bench::GlRecording recording([] { Bench::Stage::Step(); });
    if (recording.DrawCount() != Graphics::Statistics().drawCalls)
        return state.SkipWithError("the floor does not make the frame's draws");

    const auto frame = [] {
        Bench::Stage::Step();
        Graphics::Finish();
    };
    const auto rawGl = [&] {
        recording.Replay();
        Graphics::Finish();
    };

    state.counters["level"] = Quality::Level();
    state.counters["draws"] = recording.DrawCount();
    state.counters["triangles"] = Graphics::Statistics().triangles;
    Bench::ReportRatio(state, frame, rawGl);

    Time::SetScale(1);
    Bench::ReportAllocations(state, frame);
    Bench::Time(state, frame);
}

void StreetFrame(benchmark::State& state) {
    StreetFrameAt(state, std::nullopt);
}

void LowStreetFrame(benchmark::State& state) {
    StreetFrameAt(state, 0);
}

MAROVANE_BENCHMARK("Graphics/StreetFrame", StreetFrame)->MeasureProcessCPUTime();
MAROVANE_BENCHMARK("Graphics/LowStreetFrame", LowStreetFrame)->MeasureProcessCPUTime();

} // namespace
} // namespace Marovane
