/*
 * Scores a painting against families of colours: how much of its paint fits each family, and how
 * evenly the family's entries are used. Analyze builds one BucketCounter for each family, then
 * walks the pixels once and passes every run of equal colour to all the counters. A counter finds
 * the entries that admit the colour through bit sets, gives the run to the nearest, and keeps the
 * tallies from which both scores are read at the end.
 */
#include "game/gallery/analysis/PaletteAdherence.h"

#include <array>
#include <bit>

namespace Marovane::Galleries {

namespace {

/// Counts the pixels of one family. Three look-ups tell which of its entries admit a colour.
class BucketCounter {
public:
    explicit BucketCounter(const PaletteBucket& bucket) : matches(bucket.entries.size()) {
        for (const PaletteBucketEntry& entry : bucket.entries) {
            const HSVA32 color = HSVA32::From(entry.color);
            const ColorTolerance tolerance(entry.hTolerence, entry.sTolerence, entry.vTolerence);
            // Bit n stands for entry n, as the colour is pushed only after its bit is taken. A set
            // has 64 bits, so a 65th entry would shift out of range; MaxEntries guards against
            // that.
            const EntrySet bit = EntrySet{1} << colors.size();
            colors.push_back(color);

            // The tables hold the answers of ColorTolerance::Admits for every byte. An entry of
            // hue 250 with a tolerance of 0.2, or 51, also admits hue 10, since the way round is
            // 255 - 240 = 15.
            for (int level = 0; level < 256; ++level) {
                byHue[level] |= HueDistance(level, color.h) <= tolerance.h ? bit : 0;
                bySaturation[level] |= std::abs(level - color.s) <= tolerance.s ? bit : 0;
                byValue[level] |= std::abs(level - color.v) <= tolerance.v ? bit : 0;
            }
        }
    }

    void Count(HSVA32 color, int pixels) {
        // An entry must admit all three channels, so only the bits present in all three sets
        // remain.
        const EntrySet fitting = byHue[color.h] & bySaturation[color.s] & byValue[color.v];
        if (fitting == 0)
            return;

        matches[Nearest(color, fitting)] += pixels;
        total += pixels;
    }

    int Total() const { return total; }

    float Evenness(float minContribution) const {
        if (matches.empty())
            return 1.0f;

        // With counts of 60, 30, 10 and 0 and a least share of 0.15, two of four entries are used,
        // which gives 0.5. If nothing matched, no entry counts as used, even with a least share of
        // 0.
        const auto used = std::ranges::count_if(matches, [&](int count) {
            return total > 0 && static_cast<float>(count) / static_cast<float>(total) >= minContribution;
        });
        return static_cast<float>(used) / static_cast<float>(matches.size());
    }

private:
    using EntrySet = std::uint64_t;

    /// The earlier of two that are equally near.
    int Nearest(HSVA32 color, EntrySet fitting) const {
        int nearest = 0;
        int leastProximity = std::numeric_limits<int>::max();
        // Each round takes the lowest set bit and then clears it, so 1010 in binary visits entry 1
        // and then entry 3. This rising order, with the strict comparison below, is what lets the
        // earlier entry win a tie.
        for (; fitting != 0; fitting &= fitting - 1) {
            const int entry = std::countr_zero(fitting);
            const int hue = HueDistance(color.h, colors[entry].h);
            const int saturation = color.s - colors[entry].s;
            const int value = color.v - colors[entry].v;

            const int proximity = hue * hue + saturation * saturation + value * value;
            if (proximity < leastProximity) {
                leastProximity = proximity;
                nearest = entry;
            }
        }
        return nearest;
    }

    std::array<EntrySet, 256> byHue{};
    std::array<EntrySet, 256> bySaturation{};
    std::array<EntrySet, 256> byValue{};
    std::vector<HSVA32> colors;
    std::vector<int> matches;
    int total = 0;
};

/// Calls back once for each run of one colour among the painted pixels, and answers their number.
int ForEachRunOfPaint(const ArtRawData& rawData, int minAlpha, auto onRun) {
    int painted = 0;
    HSVA32 runColor;
    int runLength = 0;
    for (int pixel = 0; pixel < rawData.PixelCount(); ++pixel) {
        const HSVA32 color = rawData.drawHSVA[pixel];
        if (!rawData.IsCovered(pixel) || color.a < minAlpha)
            continue;

        // Bare or faint pixels are skipped without ending a run, so A, A, bare, A, B gives a run
        // of 3 and one of 1. The first change of colour may report a run of length 0, which adds
        // nothing to a count.
        if (color != runColor) {
            onRun(runColor, std::exchange(runLength, 0));
            runColor = color;
        }
        ++runLength;
        ++painted;
    }

    // The last run has no change of colour after it to report it, so its pixels would be lost
    // without this call.
    onRun(runColor, runLength);
    return painted;
}

} // namespace

void PaletteBucketEntry::Describe(TypeBuilder<PaletteBucketEntry>& type) {
    type.Field("color", &PaletteBucketEntry::color).Required();
    type.Field("hTolerence", &PaletteBucketEntry::hTolerence);
    type.Field("sTolerence", &PaletteBucketEntry::sTolerence);
    type.Field("vTolerence", &PaletteBucketEntry::vTolerence);
}

void PaletteBucket::Describe(TypeBuilder<PaletteBucket>& type) {
    type.Base<IdentityAsset>();
    type.Field("entries", &PaletteBucket::entries).Validate([](const auto& entries) {
        return entries.size() > MaxEntries ? fmt::format("must be at most {}", MaxEntries) : "";
    });
    type.Field("minContributionPerBucket", &PaletteBucket::minContributionPerBucket);
}

void PaletteAdherenceAnalyserConfig::Describe(TypeBuilder<PaletteAdherenceAnalyserConfig>& type) {
    type.Field("buckets", &PaletteAdherenceAnalyserConfig::buckets);
    type.Field("correctionCurve", &PaletteAdherenceAnalyserConfig::correctionCurve);
    type.Field("minAlpha", &PaletteAdherenceAnalyserConfig::minAlpha);
}

void PaletteAdherenceAnalyserConfig::Analyze(const ArtRawData& rawData, AnalysisMetrics& metrics) const {
    std::vector<BucketCounter> counters;
    for (const Ref<PaletteBucket>& bucket : buckets)
        counters.emplace_back(*bucket);

    // Every family sees all the paint, so one pixel may count for several of them and their
    // adherences may add up to more than 1.
    const int painted = ForEachRunOfPaint(rawData, ShareToByte(minAlpha), [&](HSVA32 color, int pixels) {
        for (BucketCounter& counter : counters)
            counter.Count(color, pixels);
    });

    for (std::size_t i = 0; i < buckets.size(); ++i) {
        const PaletteBucket& bucket = *buckets[i];
        // The divisor is all the painted pixels, including those that fit no entry. A painting
        // without paint gets 0.
        const float adherence =
            static_cast<float>(counters[i].Total()) / static_cast<float>(std::max(painted, 1));
        const float evenness = counters[i].Evenness(bucket.minContributionPerBucket);
        metrics.paletteAdherence.Set(bucket.Id(), adherence);
        metrics.paletteEvenness.Set(bucket.Id(), correctionCurve.Evaluate(evenness));
    }
}

} // namespace Marovane::Galleries
