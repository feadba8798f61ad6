/*
 * Times the appraisal of one sample painting: it is repainted and captured once, then the HSVA
 * conversion and the configured analysers run repeatedly over the same raw data. Only that second
 * part lies in the timed lambda.
 */
#include "Harness.h"
#include "engine/scene/assets/Assets.h"
#include "game/contracts/DeclareAliases.h"
#include "game/gallery/analysis/ArtAnalysisConfig.h"
#include "game/gallery/analysis/ArtCapture.h"
#include "support/Repainting.h"
#include "support/SamplePaintings.h"

#include <oneapi/tbb/global_control.h>

namespace Marovane::Galleries {
namespace {

// Repaints the sample's sketch and reads it back through the capture shader; the stamps come from
// the sample itself, not from the pixels.
ArtRawData Capture(const Painting::SamplePainting& sample, int size) {
    const Painting::CanvasKind canvas("Landscape");
    const PaintMaterialPtr paint = Painting::Repaint(canvas, sample.sketch.Stream());
    const auto material = std::make_shared<Material>(Assets::Load<Shader>("shaders/Paint/Capture.shader"));

    ArtRawData rawData;
    ArtCapture(canvas.mesh, *paint, material, size).Deliver(rawData);
    rawData.stampData = sample.Stamps();
    return rawData;
}

/// The conversion and every measure, against a plain conversion alone. Both have one thread.
void Measure(benchmark::State& state) {
    const Bench::Stage stage;
    DeclareAliases();
    // Holds until the function returns, so parallel work inside the analysers cannot shorten the
    // measured time.
    const tbb::global_control oneThread(tbb::global_control::max_allowed_parallelism, 1);
    const auto config = Assets::Load<ArtAnalysisConfig>("gallery/Measures/All");
    const auto sample = Painting::SamplePaintings().at(state.range(0));
    ArtRawData rawData = Capture(sample, config->captureSize);

    const auto measure = [&] {
        AnalysisMetrics metrics;
        // Repeated in each run, before the analysers that read its results, so its cost counts.
        rawData.Precompute();
        for (const auto& analyser : config->jobAnalysers)
            analyser->Analyze(rawData, metrics);
        benchmark::DoNotOptimize(metrics);
    };

    // Allocated once, outside the lambda, so the baseline pays for the conversion alone.
    std::vector<HSVA32> converted(rawData.PixelCount());
    const auto convert = [&] {
        std::ranges::transform(rawData.drawRGBA.Pixels(), converted.begin(),
                               [](Color32 color) { return HSVA32::From(color); });
        benchmark::DoNotOptimize(converted.data());
    };

    state.SetLabel(sample.name);
    Bench::Time(state, measure);
    Bench::ReportRatio(state, measure, convert);
}
// The arguments 2, 3, 4 and 5 are sample indices; at() throws if there are fewer than six samples.
MAROVANE_BENCHMARK("Appraisal/Measure", Measure)->DenseRange(2, 5);

} // namespace
} // namespace Marovane::Galleries
