/*
 * Measures how far a painting breaks up into patches of similar colour and, in a separate
 * analyser, its mean colour. For the first, Analyze scans the pixels in order and starts a flood
 * fill at each one that is still free; a fill marks what it takes, so no pixel belongs to two
 * islands. The islands that are large enough become a share of the capture, which the authored
 * curve turns into the score. The fill compares drawHSVA, so ArtRawData::Precompute must have run
 * before.
 */
#include "game/gallery/analysis/ColorComplexity.h"

#include "engine/base/Log.h"

#include <bit>

namespace Marovane::Galleries {

namespace {

/// Fills breadth first through a ring of fixed size, so that no painting can take more memory than another.
class FloodFill {
public:
    FloodFill(const ColorComplexityAnalyserConfig& config, const ArtRawData& rawData)
        : config(config),
          rawData(rawData),
          tolerance(config.hTolerence, config.sTolerence, config.vTolerence),
          isFree(rawData.PixelCount()),
          ring(std::bit_ceil(config.maxStackSize)) {
        for (int pixel = 0; pixel < rawData.PixelCount(); ++pixel)
            isFree[pixel] = rawData.IsCovered(pixel);
    }

    /// It is canvas, and in no island yet.
    bool IsFree(int pixel) const { return isFree[pixel]; }
    bool HasOverflowed() const { return hasOverflowed; }

    /// Answers the size of the island.
    std::uint32_t FillFrom(int seed) {
        const Vec2i size = rawData.mask.Size();
        const HSVA32 target = rawData.drawHSVA[seed];
        // The ring's size is a power of two, so a mask can do the work of a modulo: the default
        // limit of 4048 gives 4096 slots and a mask of 4095. Head and tail themselves only grow,
        // and tail - head is the number of positions waiting.
        const std::size_t wrap = ring.size() - 1;
        const std::size_t capacity = config.maxStackSize;
        const std::span<const Vec2i> kernel = config.kernel;
        const std::span<Vec2i> queue = ring;

        std::uint32_t count = 0;
        std::size_t head = 0;
        std::size_t tail = 0;
        queue[tail++] = {seed % size.x, seed / size.x};

        while (head != tail) {
            const Vec2i position = queue[head++ & wrap];
            if (position.x < 0 || position.y < 0 || position.x >= size.x || position.y >= size.y)
                continue;

            const int pixel = position.y * size.x + position.x;
            // Positions are checked on leaving the queue and not on entering it, so one that was
            // queued twice still counts once. The comparison is with the seed, not with the
            // neighbour, which keeps a long gradient from running together step by step.
            if (!isFree[pixel] || !tolerance.Admits(rawData.drawHSVA[pixel], target))
                continue;

            isFree[pixel] = false;
            ++count;
            for (const Vec2i offset : kernel) {
                // The pixel of a dropped position stays free, so it may be reached by another way
                // or begin an island of its own.
                if (tail - head < capacity)
                    queue[tail++ & wrap] = position + offset;
                else
                    hasOverflowed = true;
            }
        }
        return count;
    }

private:
    const ColorComplexityAnalyserConfig& config;
    const ArtRawData& rawData;
    ColorTolerance tolerance;
    std::vector<std::uint8_t> isFree;
    std::vector<Vec2i> ring;
    bool hasOverflowed = false;
};

} // namespace

void ColorComplexityAnalyserConfig::Describe(TypeBuilder<ColorComplexityAnalyserConfig>& type) {
    using Self = ColorComplexityAnalyserConfig;
    type.Field("complexityCorrection", &Self::complexityCorrection);
    type.Field("hTolerence", &Self::hTolerence);
    type.Field("sTolerence", &Self::sTolerence);
    type.Field("vTolerence", &Self::vTolerence);
    type.Field("minIslandCount", &Self::minIslandCount);
    type.Field("maxStackSize", &Self::maxStackSize).Range(1, 1u << 24);
    type.Field("kernel", &Self::kernel);
}

void ColorComplexityAnalyserConfig::Analyze(const ArtRawData& rawData, AnalysisMetrics& metrics) const {
    FloodFill fill(*this, rawData);
    std::uint32_t islands = 0;
    for (int pixel = 0; pixel < rawData.PixelCount(); ++pixel) {
        if (fill.IsFree(pixel) && fill.FillFrom(pixel) >= minIslandCount)
            ++islands;
    }

    // Once, where a painting could drop thousands of positions.
    if (fill.HasOverflowed())
        Log::Warning("Queue limit exceeded");

    // Islands do not overlap and each counted one has at least minIslandCount pixels, so the share
    // cannot pass 1. With a least size of 500, 100 islands in a 512 by 512 capture give 50000 /
    // 262144, about 0.19.
    const float share =
        static_cast<float>(minIslandCount * islands) / static_cast<float>(rawData.PixelCount());
    metrics.colorComplexity = complexityCorrection.Evaluate(share);
}

void ExampleAnalyserConfig::Analyze(const ArtRawData& rawData, AnalysisMetrics& metrics) const {
    glm::dvec4 sum(0.0);
    int count = 0;
    for (int pixel = 0; pixel < rawData.PixelCount(); ++pixel) {
        if (!rawData.IsCovered(pixel))
            continue;

        const Color32 color = rawData.drawRGBA.Pixels()[pixel];
        sum += glm::dvec4(color.r, color.g, color.b, color.a);
        ++count;
    }

    // Where no pixel is canvas the sum is 0 and the divisor 1, which gives clear black and not a
    // division by zero.
    const Vec4 mean(sum / 255.0 / static_cast<double>(std::max(count, 1)));
    metrics.averageColor = {mean.r, mean.g, mean.b, mean.a};
}

} // namespace Marovane::Galleries
