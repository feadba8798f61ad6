/*
 * Turns an item's id into a finished analysis by way of a coroutine: a GPU capture, a conversion
 * to HSVA in a job, then the configured measures one by one. GenerateAnalysis drops the old result
 * and starts the routine, and TryObtainAnalysis answers null until the last measure is in. Each
 * id's map entry holds both the routine and its result.
 */
#include "game/gallery/analysis/MonoArtworkAnalyser.h"

#include "engine/base/Jobs.h"
#include "game/gallery/analysis/ArtCapture.h"

namespace Marovane::Galleries {

namespace {

constexpr float SecondsBeforeMeasuring = 0.2f;
constexpr int MaxFramesAMeasure = 4;

/// Shared with the jobs, so that one whose analysis was abandoned still has somewhere to write.
struct Workbench {
    ArtRawData rawData;
    AnalysisMetrics metrics;
};

} // namespace

void MonoArtworkAnalyser::Describe(TypeBuilder<MonoArtworkAnalyser>& type) {
    type.Field("analysisConfig", &MonoArtworkAnalyser::analysisConfig).Required();
    type.Field("grabShader", &MonoArtworkAnalyser::grabShader).Required();
}

void MonoArtworkAnalyser::OnCreate() {
    grabMaterial = std::make_shared<Material>(grabShader);
}

void MonoArtworkAnalyser::GenerateAnalysis(ItemId id) {
    std::optional<PaintingData> painting =
        itemDatabase->IsUnknown(id) ? std::nullopt : itemDatabase->TryGetPaintingData(id);
    if (!painting || !painting->IsPaintable())
        return;

    painting->BumpRevision();
    painting->ApplyChanges();

    Entry& entry = generatedAnalyses[id];
    // The old routine has to stop first, or it could later write its outdated measures over the
    // new ones.
    entry.routine.Stop();
    // This destroys what TryObtainAnalysis pointed to, so callers must not hold on to that
    // pointer.
    entry.result.reset();
    entry.routine = StartCoroutine(Analyze(std::move(*painting)));
}

const IArtAnalysis* MonoArtworkAnalyser::TryObtainAnalysis(ItemId id) {
    const auto found = generatedAnalyses.find(id);
    return found != generatedAnalyses.end() && found->second.result ? &*found->second.result : nullptr;
}

Routine MonoArtworkAnalyser::Analyze(PaintingData painting) {
    const auto bench = std::make_shared<Workbench>();
    bench->metrics.timeSpent = std::isfinite(painting.timeSpent) ? painting.timeSpent : 0.0f;
    bench->rawData.stampData = painting.stampData;

    ArtCapture capture(painting.Mesh(), *painting.Material(), grabMaterial, analysisConfig->captureSize);
    while (!capture.IsGPUToCPUReady())
        co_await NextFrame{};
    capture.Deliver(bench->rawData);

    const JobHandle conversion = Jobs::Schedule([bench] { bench->rawData.Precompute(); });
    co_await WaitSeconds{SecondsBeforeMeasuring};
    while (!conversion.IsDone())
        co_await NextFrame{};
    conversion.Complete();

    for (const Ref<ArtAnalyserJobConfig>& analyser : analysisConfig->jobAnalysers) {
        // After a failed capture the measures that need pixels keep their defaults, while those
        // that read only the stamps still run.
        if (analyser->ReadsPixels() && !bench->rawData.HasPixels())
            continue;

        const JobHandle job =
            Jobs::Schedule([bench, analyser] { analyser->Analyze(bench->rawData, bench->metrics); });
        // The next measure writes to the same metrics, so this one must end first. It has up to
        // four frames to do so by itself, and then Complete is called in any case.
        for (int frame = 0; frame < MaxFramesAMeasure && !job.IsDone(); ++frame)
            co_await NextFrame{};
        job.Complete();
    }

    ArtAnalysis& result = generatedAnalyses[painting.Reference()].result.emplace();
    result.itemId = painting.Reference();
    result.metrics = bench->metrics;
}

} // namespace Marovane::Galleries
