/*
 * Feeds hand-made inputs to StampProcessor and checks where, when and how randomly it prints. At
 * builds one input, StampsOf queues a series and polls until the queue is empty, and the tests
 * compare the stamps with positions or random draws worked out beforehand. Exact repetition is the
 * main concern: a stored painting holds inputs, not prints, so the same inputs must give the same
 * stamps on each replay.
 */
#include "game/painting/brushes/BrushConfig.h"
#include "game/painting/stamping/StampProcessor.h"
#include "support/Sketch.h"

#include <gtest/gtest.h>

namespace Marovane::Painting {
namespace {

constexpr BrushId TheBrush(1);

/// Seen from the reference distance, a brush of size 1 with these settings prints every 0.3.
StampGeneratorSettings Plain() {
    return {.stampInterval = 0.01f};
}

PaintInput At(Vec2 point, bool isPressed = true) {
    PaintInput input{.isPressed = isPressed, .point = point, .brushId = TheBrush, .size = 1.0f, .seed = 1};
    input.localViewMatrix = Mat4(1.0f);
    // Moves the world away along the view axis by the reference distance, at which the spacing is
    // neither stretched nor shrunk. Column 3 of the matrix is the translation.
    input.localViewMatrix[3][2] = -StampGeneratorSettings::ReferenceDist;
    return input;
}

enum class Arrival { AllAtOnce, OneAFrame };

std::vector<StampInput> StampsOf(std::span<const PaintInput> inputs, const StampGeneratorSettings& settings,
                                 int mipLevel = 0, Arrival arrival = Arrival::AllAtOnce) {
    // Turns a processor that never lets go of an input into a failed test instead of a hanging
    // one.
    constexpr int EndlessAfter = 100'000;

    InputQueue queue;
    StampProcessor processor({{TheBrush, settings}}, mipLevel, queue);
    std::vector<StampInput> stamps;
    for (const PaintInput& input : inputs) {
        queue.AddNext(input);
        // OneAFrame polls after each input, as live painting does; AllAtOnce waits until the last
        // has been queued, as a replay does.
        const bool isDue = arrival == Arrival::OneAFrame || &input == &inputs.back();
        for (int step = 0; isDue && queue.HasCurrent() && step < EndlessAfter; ++step) {
            // An empty result does not end the loop, because an input may be used up without a
            // print; only the empty queue does.
            if (const auto stamp = processor.MoveNext())
                stamps.push_back(*stamp);
        }
    }
    EXPECT_FALSE(queue.HasCurrent()) << "it prints without end";
    return stamps;
}

// The top 23 bits of each state become a fraction from 0 up to but not including 1: 270369 >> 9 is
// 528, and 528 / 8388608 is about 0.00006.
TEST(StampProcessor, TheGeneratorIsXorshift32) {
    // From a state of 1 the sequence goes 270369, 67634689, 2647435461.
    XorshiftRandom random(1);
    EXPECT_EQ(random.NextFloat(), (270369 >> 9) * 0x1p-23f);
    // A range without width still draws a number, which is why the next call gives the third of
    // the sequence. Skipping the draw would shift every later value.
    EXPECT_EQ(random.NextFloat({5.0f, 0.0f}), 5.0f);
    EXPECT_EQ(random.NextFloat(), (2647435461u >> 9) * 0x1p-23f);
}

TEST(StampProcessor, PrintsAreEvenlySpacedHoweverTheStrokeWasSampled) {
    StampGeneratorSettings settings = Plain();
    settings.followPath = true;
    // The samples at 0.1 and 0.2 are too close for a print, but their distance is carried on, so
    // prints fall at 0, 0.3, 0.6 and 0.9. The fifth stamp is the release.
    const PaintInput inputs[] = {At({0, 0}), At({0.1f, 0}), At({0.2f, 0}), At({1, 0}), At({1, 0}, false)};

    const auto stamps = StampsOf(inputs, settings);
    ASSERT_EQ(stamps.size(), 5u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(stamps[i].isPressed);
        EXPECT_NEAR(stamps[i].position.x, 0.3f * i, 1e-6f);
        // The first print has no way behind it yet to take a direction from.
        EXPECT_NEAR(stamps[i].angle, i == 0 ? 0.0f : -90.0f, 1e-3f);
    }
    EXPECT_FALSE(stamps.back().isPressed);

    // One mip level up, the spacing doubles.
    EXPECT_NEAR(StampsOf(inputs, settings, 1)[1].position.x, 0.6f, 1e-6f);
}

TEST(StampProcessor, RandomValuesAreDrawnInTheOrderThatStoredPaintingsRelyOn) {
    BrushConfig brush;
    // The interval of 10 here gives the same spacing of 0.3 as 0.01 does in Plain().
    brush.stampConfig = {.strokeSkipInitialPoint = true,
                         .strokeStampInterval = 10.0f,
                         .offsetJitter = 0.1f,
                         .distanceJitter = 0.5f,
                         .sizeJitter = 0.25f,
                         .angleJitter = 90.0f};
    brush.patternTexture.weights = {0.25f, 0.25f, 0.25f, 0.25f};
    brush.patternTexture.sumWeights = 1.0f;
    PaintInput inputs[] = {At({0, 0}), At({0, 1})};
    // The second input keeps seed 1, yet the numbers below run on from the first: a stroke takes
    // its seed where it begins.
    inputs[0].seed = 0xC0FFEE;

    // The skipped print takes angle and pattern, and entering the stroke a start size.
    XorshiftRandom random(0xC0FFEE);
    for (int skipped = 0; skipped < 3; ++skipped)
        random.NextFloat();

    const auto stamps = StampsOf(inputs, brush.StampSettings());
    ASSERT_GE(stamps.size(), 2u);
    float along = 0.3f * (1.0f + 0.5f * random.NextFloat());
    // The order of draws within a print is offset, size, distance to the next print, angle,
    // pattern. The checks consume the generator as they go, so they cannot be reordered, and along
    // has to move on between size and angle.
    for (const StampInput& stamp : stamps) {
        EXPECT_NEAR(stamp.position.y, along, 1e-5f);
        EXPECT_NEAR(stamp.position.x, -0.1f + 0.2f * random.NextFloat(), 1e-5f);
        EXPECT_NEAR(stamp.size, 1.0f + 0.25f * random.NextFloat(), 1e-5f);
        along += 0.3f * (1.0f + 0.5f * random.NextFloat());
        EXPECT_NEAR(stamp.angle, -90.0f + 90.0f * random.NextFloat(), 1e-3f);
        // Four equal weights split the draw into quarters, so 0.6 gives pattern 2.
        EXPECT_EQ(stamp.patternIndex, static_cast<int>(4.0f * random.NextFloat()));
    }
}

TEST(StampProcessor, ARestingBrushPrintsByTime) {
    StampGeneratorSettings settings = Plain();
    // Both times are exact in binary, so two inputs add up to precisely 0.25 and rounding cannot
    // shift a print.
    settings.stampTimeInterval = 0.25f;
    std::vector<PaintInput> inputs(10, At({0, 0}));
    for (PaintInput& input : inputs)
        input.elapsed = 0.125f;

    // The press, and then one whenever an input finds a quarter of a second gathered before it.
    EXPECT_EQ(StampsOf(inputs, settings).size(), 1u + 4u);
}

TEST(StampProcessor, LivePaintingAndReplayAgreeWhileTheCameraMoves) {
    // Random sizes show whether both runs consumed the same numbers, not only whether they printed
    // at the same places.
    StampGeneratorSettings settings{.stampInterval = 0.002f, .skipInitialPoint = true, .sizeJitter = {0, 1}};
    Sketch sketch;
    sketch.Use(TheBrush, Color::red, 0.05f);
    for (int frame = 0; frame < 30; ++frame)
        sketch.ViewFrom(1.5f + 0.05f * frame).DragTo({0.02f * frame, 0.0f});

    const auto live = StampsOf(sketch.Inputs(), settings, 0, Arrival::OneAFrame);
    const auto replayed = StampsOf(sketch.Inputs(), settings);
    // Keeps the comparison below from passing on few or no stamps.
    ASSERT_GT(live.size(), 20u);
    ASSERT_EQ(live.size(), replayed.size());
    for (std::size_t i = 0; i < live.size(); ++i) {
        // Exact on purpose: a small difference would be carried into the spacing of all later
        // prints.
        EXPECT_EQ(live[i].position, replayed[i].position);
        EXPECT_EQ(live[i].size, replayed[i].size);
    }
}

TEST(StampProcessor, NonsenseNeverPrintsWithoutEnd) {
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        const char* name;
        void (*spoil)(PaintInput&);
    } cases[] = {
        {"an unknown brush", [](PaintInput& input) { input.brushId = BrushId(99); }},
        {"no size", [](PaintInput& input) { input.size = 0.0f; }},
        {"a negative size", [](PaintInput& input) { input.size = -1.0f; }},
        {"a size of NaN", [](PaintInput& input) { input.size = nan; }},
        {"a point of NaN", [](PaintInput& input) { input.point.x = nan; }},
        {"a camera at infinity", [](PaintInput& input) { input.localViewMatrix[3][2] = infinity; }},
        {"a rest of months", [](PaintInput& input) { input.elapsed = 2e7f; }},
    };
    StampGeneratorSettings settings = Plain();
    settings.stampTimeInterval = 0.03f;

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<PaintInput> inputs{At({0, 0}), At({0.1f, 0}), At({0.2f, 0}), At({0.2f, 0}, false)};
        std::ranges::for_each(inputs, c.spoil);
        // Even a stroke that cannot be printed must pass on its release, or whoever follows the
        // stamps would think the brush still down.
        EXPECT_FALSE(StampsOf(inputs, settings).back().isPressed);
    }
}

} // namespace
} // namespace Marovane::Painting
