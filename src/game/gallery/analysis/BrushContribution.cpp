#include "game/gallery/analysis/BrushContribution.h"

#include "game/painting/brushes/BrushConfig.h"

namespace Marovane::Galleries {

namespace {

/// The sizes of each brush's stamps, weighed by their age.
std::map<BrushId, float> WeighStamps(std::span<const TrackedStampData> stamps, float keptPerStamp) {
    // What is older adds nothing that a float can hold, and would soon be slow denormal arithmetic.
    constexpr float leastWeight = 1e-30f;

    std::map<BrushId, float> weights;
    float weight = 1.0f;
    for (auto stamp = stamps.rbegin(); stamp != stamps.rend() && weight > leastWeight; ++stamp) {
        // The record comes from a save, and one wild size must not spoil the price.
        if (std::isfinite(stamp->rad) && stamp->rad > 0.0f)
            weights[stamp->brushId] += stamp->rad * weight;
        weight *= keptPerStamp;
    }
    return weights;
}

} // namespace

void BrushBucket::Describe(TypeBuilder<BrushBucket>& type) {
    type.Base<IdentityAsset>();
    type.Field("brushes", &BrushBucket::brushes);
}

void BrushContributionAnalyserConfig::Describe(TypeBuilder<BrushContributionAnalyserConfig>& type) {
    using Self = BrushContributionAnalyserConfig;
    type.Field("brushes", &Self::brushes);
    type.Field("brushBuckets", &Self::brushBuckets);
    type.Field("contributionLossPerStamp", &Self::contributionLossPerStamp).Range(0.0f, 1.0f);
}

void BrushContributionAnalyserConfig::Analyze(const ArtRawData& rawData, AnalysisMetrics& metrics) const {
    auto weights = WeighStamps(StampsOf(rawData.stampData), 1.0f - contributionLossPerStamp);

    float total = 0.0f;
    for (const auto& brush : brushes)
        total += weights[brush->Id()];

    const bool hasStamps = total > 0.0f && std::isfinite(total);
    metrics.hasStrokes = hasStamps;
    for (const auto& brush : brushes)
        metrics.brushContribution.Set(brush->Id(), hasStamps ? weights[brush->Id()] / total : 0.0f);

    for (const Ref<BrushBucket>& bucket : brushBuckets) {
        float share = 0.0f;
        for (const auto& brush : bucket->brushes)
            share += metrics.brushContribution.Get(brush->Id());
        metrics.brushBucketContribution.Set(bucket->Id(), share);
    }
}

} // namespace Marovane::Galleries
