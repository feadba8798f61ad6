#pragma once

#include "engine/base/Curve.h"
#include "game/gallery/analysis/ArtAnalysisConfig.h"

namespace Marovane::Galleries {

/// How much the thickness of the paint differs, on average, from that of its neighbours.
class RoughnessAnalyserConfig final : public ArtAnalyserJobConfig {
public:
    std::vector<Vec2i> kernel;
    Curve adjustmentCurve = Curve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

    static void Describe(TypeBuilder<RoughnessAnalyserConfig>& type);

    void Analyze(const ArtRawData& rawData, AnalysisMetrics& metrics) const override;
};

} // namespace Marovane::Galleries
