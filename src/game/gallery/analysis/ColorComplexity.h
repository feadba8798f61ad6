#pragma once

#include "engine/base/Curve.h"
#include "game/gallery/analysis/ArtAnalysisConfig.h"

namespace Marovane::Galleries {

/// Counts the islands of nearly one colour that reach a least size, so that neither a flat picture nor a
/// noisy one scores. Bare canvas is a black island.
class ColorComplexityAnalyserConfig final : public ArtAnalyserJobConfig {
public:
    /// Over the share of the capture that the islands would cover if each had just the least size.
    Curve complexityCorrection = Curve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

    // From the pixel at which an island begins.
    float hTolerence = 0.3f;
    float sTolerence = 0.3f;
    float vTolerence = 0.3f;

    std::uint32_t minIslandCount = 0;  ///< In pixels. With 0 the measure is always the curve's start.
    std::uint32_t maxStackSize = 4048; ///< Positions that may wait in a fill. More are dropped.
    std::vector<Vec2i> kernel;         ///< The neighbours that a fill spreads to.

    static void Describe(TypeBuilder<ColorComplexityAnalyserConfig>& type);

    void Analyze(const ArtRawData& rawData, AnalysisMetrics& metrics) const override;
};

/// The mean of the canvas's pixels.
class ExampleAnalyserConfig final : public ArtAnalyserJobConfig {
public:
    void Analyze(const ArtRawData& rawData, AnalysisMetrics& metrics) const override;
};

} // namespace Marovane::Galleries
