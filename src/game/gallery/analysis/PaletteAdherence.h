#pragma once

#include "engine/base/Curve.h"
#include "game/core/IdentityAsset.h"
#include "game/gallery/analysis/ArtAnalysisConfig.h"

namespace Marovane::Galleries {

struct PaletteBucketEntry {
    Color color; ///< Its alpha is ignored.
    float hTolerence = 0.0f;
    float sTolerence = 0.0f;
    float vTolerence = 0.0f;

    static void Describe(TypeBuilder<PaletteBucketEntry>& type);
};

/// A family of colours. A pixel counts for the nearest entry that admits it.
class PaletteBucket final : public IdentityAsset<PaletteBucketId> {
public:
    static constexpr std::size_t MaxEntries = 64;

    std::vector<PaletteBucketEntry> entries;

    /// The share of the family's pixels from which an entry counts as used.
    float minContributionPerBucket = 0.0f;

    static void Describe(TypeBuilder<PaletteBucket>& type);
};

/// For each family: the share of the paint that belongs to it (adherence), and the share of its entries that
/// were used (evenness).
class PaletteAdherenceAnalyserConfig final : public ArtAnalyserJobConfig {
public:
    std::vector<Ref<PaletteBucket>> buckets;
    Curve correctionCurve = Curve::Linear(0.0f, 0.0f, 1.0f, 1.0f); ///< Of the evenness.
    float minAlpha = 0.3f;                                         ///< Fainter paint is not paint.

    static void Describe(TypeBuilder<PaletteAdherenceAnalyserConfig>& type);

    void Analyze(const ArtRawData& rawData, AnalysisMetrics& metrics) const override;
};

} // namespace Marovane::Galleries
