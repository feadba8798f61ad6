#pragma once

#include "engine/scene/assets/Asset.h"
#include "engine/scene/data/TypeBuilder.h"
#include "game/gallery/analysis/AnalysisMetrics.h"
#include "game/gallery/analysis/ArtRawData.h"

namespace Marovane::Galleries {

/// One measure of a painting, with its authored settings.
class ArtAnalyserJobConfig : public Asset {
public:
    /// Runs on a worker, and gives the same numbers on any number of threads.
    virtual void Analyze(const ArtRawData& rawData, AnalysisMetrics& metrics) const = 0;

    /// One that does is passed over when the capture has failed.
    virtual bool ReadsPixels() const { return true; }
};

class ArtAnalysisConfig final : public Asset {
public:
    int captureSize = 512;
    std::vector<Ref<ArtAnalyserJobConfig>> jobAnalysers; ///< Run one after another.

    static void Describe(TypeBuilder<ArtAnalysisConfig>& type) {
        type.Field("captureSize", &ArtAnalysisConfig::captureSize).Range(1, 4096);
        type.Field("jobAnalysers", &ArtAnalysisConfig::jobAnalysers);
    }
};

} // namespace Marovane::Galleries
