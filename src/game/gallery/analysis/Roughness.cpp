/*
 * Measures how unevenly the paint stands, as the mean difference between each canvas pixel's
 * thickness and the average of its neighbours. Rows are tallied in parallel, then added up and put
 * through the authored curve.
 */
#include "game/gallery/analysis/Roughness.h"

#include "engine/base/Jobs.h"

namespace Marovane::Galleries {

namespace {

/// In integers, which stay exact and add up alike in any order.
struct Tally {
    std::int64_t differences = 0;
    std::int64_t pixels = 0;
};

Tally TallyRow(const ArtRawData& rawData, std::span<const Vec2i> kernel, int y) {
    const std::span<const Color32> paint = rawData.drawFW.Pixels();
    Tally tally;
    for (int x = 0; x < rawData.mask.Width(); ++x) {
        const int pixel = rawData.CoveredPixelAt({x, y});
        if (pixel < 0)
            continue;

        int fillAround = 0;
        int neighbours = 0;
        for (const Vec2i offset : kernel) {
            const int neighbour = rawData.CoveredPixelAt(Vec2i(x, y) + offset);
            if (neighbour < 0)
                continue;

            // A neighbour without paint counts as thickness 0, while one off the canvas is left
            // out of the average altogether.
            fillAround += paint[neighbour].a != 0 ? paint[neighbour].r : 0;
            ++neighbours;
        }

        // The average is cut to a whole number: a pixel of 100 among 90, 80 and 86 is compared
        // with 256 / 3 = 85 and adds 15.
        tally.differences += std::abs(paint[pixel].r - fillAround / std::max(neighbours, 1));
        ++tally.pixels;
    }
    return tally;
}

} // namespace

void RoughnessAnalyserConfig::Describe(TypeBuilder<RoughnessAnalyserConfig>& type) {
    type.Field("kernel", &RoughnessAnalyserConfig::kernel);
    type.Field("adjustmentCurve", &RoughnessAnalyserConfig::adjustmentCurve);
}

void RoughnessAnalyserConfig::Analyze(const ArtRawData& rawData, AnalysisMetrics& metrics) const {
    constexpr int rowsABatch = 16;
    // Each row has a slot of its own, so the workers share no total and need no lock.
    std::vector<Tally> rows(rawData.mask.Height());
    Jobs::ParallelFor(rawData.mask.Height(), rowsABatch, [&](int begin, int end) {
        for (int y = begin; y < end; ++y)
            rows[y] = TallyRow(rawData, kernel, y);
    });

    Tally all;
    for (const Tally& row : rows) {
        all.differences += row.differences;
        all.pixels += row.pixels;
    }

    const float mean =
        all.pixels > 0 ? static_cast<float>(all.differences) / static_cast<float>(all.pixels) : 0.0f;
    // Thickness is in bytes, so dividing by 255 brings the mean into the range from 0 to 1 before
    // the curve.
    metrics.roughness = adjustmentCurve.Evaluate(mean / 255.0f);
}

} // namespace Marovane::Galleries
