#pragma once

#include "game/core/IdentityAsset.h"
#include "game/gallery/analysis/ArtAnalysisConfig.h"

namespace Marovane::Painting {
class BrushConfig;
}

namespace Marovane::Galleries {

/// A family of brushes.
class BrushBucket final : public IdentityAsset<BrushBucketId> {
public:
    std::vector<Ref<Painting::BrushConfig>> brushes;

    static void Describe(TypeBuilder<BrushBucket>& type);
};

/// The share that each brush and each family has in a painting. Older stamps weigh less, having been painted
/// over.
class BrushContributionAnalyserConfig final : public ArtAnalyserJobConfig {
public:
    std::vector<Ref<Painting::BrushConfig>> brushes; ///< Stamps of any other count nowhere.
    std::vector<Ref<BrushBucket>> brushBuckets;
    float contributionLossPerStamp = 0.001f;

    static void Describe(TypeBuilder<BrushContributionAnalyserConfig>& type);

    void Analyze(const ArtRawData& rawData, AnalysisMetrics& metrics) const override;
    bool ReadsPixels() const override { return false; }
};

} // namespace Marovane::Galleries
