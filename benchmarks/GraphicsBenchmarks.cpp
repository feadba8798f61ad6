/*
 * Measures whole frames of the Street scene at different quality levels, and what ambient
 * occlusion adds to them. StreetFrameAt records the GL calls of one steady frame and compares the
 * engine's frame with their bare replay, so the ratio shows what the engine costs on top of GL.
 * StreetOcclusion compares the same frame with the feature on and off. Both stop time before they
 * compare and let it run again for the final timing.
 */
#include "GlRecording.h"
#include "Harness.h"
#include "engine/base/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Quality.h"
#include "engine/graphics/pipeline/AmbientOcclusion.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/scene/assets/Assets.h"

namespace Marovane {
namespace {

void StreetFrameAt(benchmark::State& state, std::optional<int> level) {
    Bench::Stage stage;
    // This asks whether a level was given, not whether it is zero: LowStreetFrame does set level
    // 0, and only nullopt leaves the level alone.
    if (level)
        Quality::SetLevel(*level);
    Scenes::Load("Street");

    // The street has nine people, and the measure is of ten.
    Assets::Load<Template>("people/figures/Painter")->Instantiate({.position = Vec3(-2, 0, -1)});

    // The fountain fills up unseen, and then time stands still so that every frame is the recorded one.
    Window::SkipDrawing(true);
    // At 1/60 of a second a step, this is two seconds of the game.
    Bench::Stage::Step(120);
    Window::SkipDrawing(false);
    Time::SetScale(0);
    // The first drawn frames may still do work that later ones do not, and a recording can be
    // replayed only if its frame was a steady one.
    Bench::Stage::Step(3);

    const Bench::GlRecording recording([] { Bench::Stage::Step(); });
    // With a different number of draws the replay would do other work than the frame, and the
    // ratio would mean nothing.
    if (recording.DrawCount() != Graphics::Statistics().drawCalls)
        return state.SkipWithError("the floor does not make the frame's draws");

    // Both lambdas end with Finish, so that its cost falls on both sides of the ratio.
    const auto frame = [] {
        Bench::Stage::Step();
        Graphics::Finish();
    };
    const auto rawGl = [&] {
        recording.Replay();
        Graphics::Finish();
    };

    state.counters["level"] = Quality::Level();
    state.counters["cores"] = Quality::UsableCores();
    state.counters["draws"] = recording.DrawCount();
    state.counters["triangles"] = Graphics::Statistics().triangles;
    Bench::ReportRatio(state, frame, rawGl);

    // The ratio needed frames that stand still, but allocations and time are taken with the scene
    // moving.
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

/// The street at the high level with the town's occlusion, against the same frame without it.
void StreetOcclusion(benchmark::State& state) {
    Bench::Stage stage;
    Quality::SetLevel(2);
    Scenes::Load("Street");
    const auto occlusion = Assets::Load<AmbientOcclusionFeature>("easel/Renderers/Occlusion");
    const auto renderer = std::make_shared<RendererConfig>();
    renderer->features = {occlusion};
    Camera::Main()->renderers = {nullptr, renderer};
    Camera::Main()->rendererIndex = 1;

    Window::SkipDrawing(true);
    Bench::Stage::Step(120);
    Window::SkipDrawing(false);
    Time::SetScale(0);

    // isShaded is captured by value because it is gone once this outer lambda returns, while
    // occlusion lives on in the function. Every call sets the feature anew, since Compare switches
    // between the two works.
    const auto frameWith = [&](bool isShaded) {
        return [&occlusion, isShaded] {
            occlusion->SetActive(isShaded);
            Bench::Stage::Step();
            Graphics::Finish();
        };
    };
    state.counters["cores"] = Quality::UsableCores();
    Bench::ReportRatio(state, frameWith(true), frameWith(false));
    Time::SetScale(1);
    Bench::Time(state, frameWith(true));
    occlusion->SetActive(false);
}

// Counts the processor time of all the process's threads, where the library would otherwise count
// only the main one's.
MAROVANE_BENCHMARK("Graphics/StreetFrame", StreetFrame)->MeasureProcessCPUTime();
MAROVANE_BENCHMARK("Graphics/StreetOcclusion", StreetOcclusion)->MeasureProcessCPUTime();
MAROVANE_BENCHMARK("Graphics/LowStreetFrame", LowStreetFrame)->MeasureProcessCPUTime();

} // namespace
} // namespace Marovane
