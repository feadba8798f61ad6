/*
 * Feeds tiny hand-made pictures and stamp lists to configured analysers and compares the metrics
 * with values that can be worked out by hand. Row and Whole wrap pixels as raw data; Measure loads
 * an analyser from YAML and runs it on fresh metrics, so nothing carries over from one measurement
 * to the next. The last test instead runs a large noisy picture under two thread limits and asks
 * for identical results.
 */
#include "game/gallery/RegisterTypes.h"
#include "game/gallery/analysis/BrushContribution.h"
#include "game/gallery/analysis/ColorComplexity.h"
#include "game/gallery/analysis/PaletteAdherence.h"
#include "game/gallery/analysis/Roughness.h"
#include "support/ItemsTest.h"

#include <oneapi/tbb/global_control.h>

namespace Marovane::Galleries {
namespace {

constexpr Color32 red{255, 0, 0, 255};
constexpr Color32 blue{0, 0, 255, 255};

class Measures : public Items::ItemsTest {
protected:
    Measures() { RegisterTypes(Types()); }

    /// One row of pixels, which stand for the colour and for the fill alike.
    static ArtRawData Row(const std::vector<Color32>& pixels) {
        Bitmap row(static_cast<int>(pixels.size()), 1);
        std::ranges::copy(pixels, row.Pixels().begin());
        return Whole(row);
    }

    // The filled mask covers the whole canvas. The bitmaps have to be in place before Precompute
    // runs, but a test may still clear mask pixels afterwards and the analysers heed it.
    static ArtRawData Whole(const Bitmap& picture) {
        ArtRawData rawData;
        rawData.mask = Bitmap(picture.Width(), picture.Height(), red);
        rawData.drawRGBA = picture;
        rawData.drawFW = picture;
        rawData.Precompute();
        return rawData;
    }

    static AnalysisMetrics Measure(const std::string& yaml, const ArtRawData& rawData) {
        AnalysisMetrics metrics;
        LoadYaml<ArtAnalyserJobConfig>(yaml)->Analyze(rawData, metrics);
        return metrics;
    }
};

// 0.3 * 255 is 76.5, which goes to the even 76. A full turn of hue is 255, so blue at 240 degrees
// is 240 / 360 * 255 = 170, and the gap of 245 between 250 and 5 is 10 the other way round. A gap
// of 128 is kept, though the other way would be 127.
TEST_F(Measures, BytesRoundHalfToEvenAndHueWrapsAt255) {
    EXPECT_EQ(ShareToByte(0.3f), 76);
    EXPECT_EQ(HSVA32::From(Color32{255, 0, 1, 9}), (HSVA32{255, 255, 255, 9}));
    EXPECT_EQ(HSVA32::From(blue), (HSVA32{170, 255, 255, 255}));
    EXPECT_EQ(HueDistance(250, 5), 10);
    EXPECT_EQ(HueDistance(0, 128), 128);
}

// The scores fit islands * minIslandCount / pixels: with four pixels one island gives 1 * 2 / 4 =
// 0.5 and two give 1.0. Single pixels fall short of the least size. In the gradient neighbours are
// 50 apart, but the third grey is 100 from the seed and starts a second island; comparing
// neighbours would find just one.
TEST_F(Measures, ComplexityCountsIslandsOfALeastSize) {
    const std::string config =
        "!ColorComplexityAnalyserConfig {kernel: [[1, 0], [-1, 0]], minIslandCount: 2}";
    const auto grey = [](std::uint8_t value) { return Color32{value, value, value, 255}; };
    const struct {
        const char* name;
        std::vector<Color32> pixels;
        float complexity;
    } cases[] = {
        {"one colour is one island", {red, red, red, red}, 0.5f},
        {"noise is none", {red, blue, red, blue}, 0.0f},
        {"two colours", {red, red, blue, blue}, 1.0f},
        {"reds on both sides of the turn are one", {{255, 0, 9, 255}, {255, 9, 0, 255}, red, red}, 0.5f},
        {"a gradient is held to its seed", {grey(0), grey(50), grey(100), grey(150)}, 1.0f},
        {"bare canvas joins black paint", {{}, {}, grey(0), grey(0)}, 0.5f},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(Measure(config, Row(c.pixels)).colorComplexity, c.complexity) << c.name;

    // The gap leaves two islands of two, and the uncovered pixel still counts in the size: 2 * 2 /
    // 5 = 0.8.
    ArtRawData parted = Row({red, red, red, red, red});
    parted.mask.At(2, 0) = {};
    EXPECT_FLOAT_EQ(Measure(config, parted).colorComplexity, 0.8f) << "a fill does not leave the canvas";
}

TEST_F(Measures, AFullQueueCutsAnIslandAndWarnsOnce) {
    const std::string config =
        "!ColorComplexityAnalyserConfig {kernel: [[-1, 0], [1, 0]], minIslandCount: 1, maxStackSize: 1}";

    // Uncut, the row would be one island and score 1 * 1 / 4 = 0.25. Here it falls into four, and
    // the repeated cuts still give a single warning.
    EXPECT_FLOAT_EQ(Measure(config, Row({red, red, red, red})).colorComplexity, 1.0f);
    EXPECT_EQ(log.Take(LogLevel::Warning, "Queue limit exceeded"), 1);
}

// An alpha of 76 counts as paint and 75 does not, so four pixels are counted. The orange one, with
// a hue of 20, is within tolerance of red at 0 as well, but goes to FF8000 at 21.
TEST_F(Measures, APixelCountsOnceForEachFamilyAndForItsNearestEntry) {
    const std::string config = R"(!PaletteAdherenceAnalyserConfig
buckets:
  - id: 1
    minContributionPerBucket: 0.2
    entries:
      - {color: FF8000, hTolerence: 0.1}
      - {color: FF0000, hTolerence: 0.1}
      - {color: FF0000, hTolerence: 0.1}
      - {color: 00FF00}
  - {id: 2, entries: [{color: FF0000}, {color: 0000FF}]}
  - {id: 3, entries: [{color: FFFFFF}]}
  - {id: 4}
)";
    const Color32 faintBlue{0, 0, 255, 75};
    const auto metrics = Measure(config, Row({red, red, {255, 120, 0, 76}, blue, faintBlue}));

    // Family 1 takes both reds and the orange, 3 / 4. Evenness is the share of entries that got
    // enough: two of its four did, as the repeated red does not get the same pixels twice. A
    // family without entries has no adherence but counts as even.
    const float adherence[] = {0.75f, 0.75f, 0.0f, 0.0f};
    const float evenness[] = {0.5f, 1.0f, 0.0f, 1.0f};
    for (std::uint32_t i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(metrics.paletteAdherence.Get(PaletteBucketId(i + 1)), adherence[i]) << i;
        EXPECT_FLOAT_EQ(metrics.paletteEvenness.Get(PaletteBucketId(i + 1)), evenness[i]) << i;
    }
}

// In the mixed row the middle pixel has neighbours of 5 and 0, whose mean of 2.5 is taken as 2, so
// it counts 8. With 5 and 1 for the ends that makes 14 over three pixels.
TEST_F(Measures, RoughnessIsTheMeanStepInThickness) {
    const std::string config = "!RoughnessAnalyserConfig {kernel: [[1, 0], [-1, 0]]}";
    const auto roughness = [&](const ArtRawData& rawData) {
        return Measure(config, rawData).roughness * 255.0f;
    };

    EXPECT_FLOAT_EQ(roughness(Row({red, red, red})), 0.0f);
    // The last has no paint: it keeps its own 9, and is 0 to its neighbour. So 5, |10 - 5 / 2| and 1.
    EXPECT_FLOAT_EQ(roughness(Row({{5, 0, 0, 1}, {10, 0, 0, 1}, {9, 0, 0, 0}})), 14.0f / 3.0f);

    // With no covered pixel there is nothing to average, and the result has to be 0 and not NaN.
    ArtRawData uncovered = Row({red});
    uncovered.mask.At(0, 0) = {};
    EXPECT_EQ(roughness(uncovered), 0.0f);
}

// Weights halve from the newest stamp backwards: wash 1, spray 0.5, round 0.25. Spray is not among
// the brushes, so its 9 is left out, even from the bucket that names it, but it still uses up a
// step. Round gets 0.25 / 1.25 = 0.2 and wash 0.8.
TEST_F(Measures, NewerStampsWeighMoreAndNoStampsWeighNothing) {
    const std::string config = R"(!BrushContributionAnalyserConfig
contributionLossPerStamp: 0.5
brushes: [painting/brushes/Round, painting/brushes/Wash]
brushBuckets: [{id: 1, brushes: [painting/brushes/Wash, painting/brushes/Spray]}]
)";
    constexpr BrushId round{1};
    constexpr BrushId wash{4};
    constexpr BrushId spray{5};
    ArtRawData rawData;

    for (const StampData& nothing : {StampData(), MakeStampData({{1.0f, spray}, {std::nanf(""), wash}})}) {
        rawData.stampData = nothing;
        EXPECT_EQ(Measure(config, rawData).brushBucketContribution.Get(BrushBucketId(1)), 0.0f);
    }

    rawData.stampData = MakeStampData({{1.0f, round}, {9.0f, spray}, {1.0f, wash}});
    const auto metrics = Measure(config, rawData);
    EXPECT_FLOAT_EQ(metrics.brushContribution.Get(round), 0.2f);
    EXPECT_FLOAT_EQ(metrics.brushBucketContribution.Get(BrushBucketId(1)), 0.8f);
}

// The metrics are compared exactly. Floating-point sums depend on their order, so the analysers
// have to combine partial results in an order that the threads do not influence.
TEST_F(Measures, TheNumberOfThreadsChangesNothing) {
    const auto measureOn = [](std::size_t threads) {
        // The limit holds while this object lives, so it must be a named local that spans all the
        // measuring. It ends with the lambda, before the next limit is set.
        const tbb::global_control limit(tbb::global_control::max_allowed_parallelism, threads);
        const ArtRawData rawData = Whole(NoisyBitmap(512, 512));
        AnalysisMetrics metrics = Measure("!RoughnessAnalyserConfig {kernel: [[2, 0], [0, 2]]}", rawData);
        // Saved first, because the analysers below write into the same metrics.
        const float unsaturatedRoughness = metrics.roughness;
        for (const auto& analyser : Assets::Load<ArtAnalysisConfig>("gallery/Measures/All")->jobAnalysers)
            analyser->Analyze(rawData, metrics);
        return std::pair(unsaturatedRoughness, metrics);
    };

    EXPECT_TRUE(measureOn(1) == measureOn(8));
}

} // namespace
} // namespace Marovane::Galleries
