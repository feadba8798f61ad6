/*
 * Checks the geometry, curve, colour, random and search code against values worked out by hand or
 * by a simpler method. The cases gather where formulas break down: zero directions, half turns,
 * mirrored scales, infinite tangents, frames of no time and rays parallel to a face. Vectors are
 * compared by distance within a tolerance, while results that must be exact, such as rounding and
 * random draws, are compared for equality.
 */
#include "engine/base/Color.h"
#include "engine/base/Curve.h"
#include "engine/base/Geometry.h"
#include "engine/base/PointOctree.h"
#include "engine/base/Random.h"
#include "engine/base/Rotation.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
    EXPECT_LT(glm::distance(actual, expected), tolerance) << actual.x << ", " << actual.y << ", " << actual.z;
}

TEST(Rotation, EulerAnglesTurnLeftHandedInTheOrderZXY) {
    ExpectNear(FromEuler({0, 90, 0}) * Axis::forward, Axis::right);
    ExpectNear(FromEuler({90, 0, 0}) * Axis::forward, -Axis::up);
    // Shows the order: 90 degrees about Z takes right to up, X then takes up to forward, and Y
    // takes forward back to right. Another order would end elsewhere.
    ExpectNear(FromEuler({90, 90, 90}) * Axis::right, Axis::right);

    // Angles come back in the range from 0 up to 360, so -30 becomes 330 and 400 becomes 40.
    ExpectNear(ToEuler(FromEuler({-30, 400, -10})), {330, 40, 350});
    // With X at 90 the Y and Z turns share one axis, and only their difference counts: 50 - 20 =
    // 30 goes to Y and Z becomes 0. At -90 it is their sum, 70.
    ExpectNear(ToEuler(FromEuler({90, 50, 20})), {90, 30, 0});
    ExpectNear(ToEuler(FromEuler({-90, 50, 20})), {270, 70, 0});
    // A tiny negative angle must come out as about 0, not as about 360.
    ExpectNear(ToEuler(FromEuler({0, 360, -1e-6f})), {0, 0, 0});
}

TEST(Rotation, DegenerateDirectionsGiveUsableRotations) {
    EXPECT_EQ(LookRotation(Vec3(0.0f)), noRotation);
    // Up and down are parallel to the usual up reference, and turning a direction into its
    // opposite leaves the axis open; in both cases a cross product vanishes.
    for (const Vec3 direction : {Axis::up, -Axis::up, -Axis::forward, Normalized(Vec3(1, 2, 3))}) {
        ExpectNear(LookRotation(direction) * Axis::forward, direction);
        ExpectNear(FromToRotation(-direction, direction) * -direction, direction);
    }
}

TEST(Rotation, AMirroredMatrixComesApartAndTogetherAgain) {
    // A mirror along one axis equals a mirror along another plus a turn, so the parts taken from
    // the matrix may differ from those put in. The test therefore compares where a point lands.
    const Mat4 matrix = Placement{{1, 2, 3}, FromEuler({10, 20, 30}), {2, -3, 4}}.ToMatrix();
    ExpectNear(TransformPoint(Placement::FromMatrix(matrix).ToMatrix(), {5, 6, 7}),
               TransformPoint(matrix, {5, 6, 7}));
}

TEST(Math, RoundingIsHalfToEvenAndNeverOverflows) {
    EXPECT_EQ(RoundToInt(2.5f), 2);
    EXPECT_EQ(RoundToInt(-3.5f), -4);
    EXPECT_EQ(RoundToInt(1e20f), std::numeric_limits<int>::max());
    EXPECT_EQ(FloorToInt(std::nanf("")), 0);
}

TEST(Math, SmoothingKeepsItsSpeedLimitArrivesAndSurvivesAFrameOfNoTime) {
    float position = 0.0f;
    float velocity = 0.0f;
    for (int frame = 0; frame < 600; ++frame) {
        // Every seventh frame, the first included, takes no time. The limit checked below is then
        // 0, so the position must not advance. The other 514 frames last 10.28 seconds, about
        // twice the 5 that 10 units take at speed 2.
        const float deltaTime = frame % 7 == 0 ? 0.0f : 0.02f;
        const float next = SmoothDamp(position, 10.0f, velocity, 0.3f, deltaTime, 2.0f);
        ASSERT_LE(next - position, 2.0f * deltaTime * 1.05f);
        ASSERT_LE(next, 10.0f);
        position = next;
    }
    EXPECT_NEAR(position, 10.0f, 1e-3f);
}

TEST(Curve, BendsByItsTangentsStepsAtInfiniteOnesAndHoldsItsEnds) {
    // Keys are time, value, incoming and outgoing tangent, and are given out of order on purpose.
    const Curve curve({{2, 4, 4, infinity}, {0, 0, 0, 0}, {3, 9}});
    // From (0, 0) with slope 0 to (2, 4) with slope 4 the cubic is the square of the time, and 1.5
    // * 1.5 = 2.25. The infinite tangent after time 2 then holds 4 until the key at 3.
    EXPECT_FLOAT_EQ(curve.Evaluate(1.5f), 2.25f);
    EXPECT_EQ(curve.Evaluate(2.9f), 4.0f);
    EXPECT_EQ(curve.Evaluate(-infinity), 0.0f);
    EXPECT_EQ(curve.Evaluate(infinity), 9.0f);
}

TEST(Color, ConversionsGoBothWays) {
    const Color tile = Color::FromHex("#C8694B").value();
    // The bytes are 200, 105 and 75: the saturation is (200 - 75) / 200 = 0.625 and the hue 60 *
    // (105 - 75) / 125 = 14.4 degrees, stored as a fraction of a turn.
    ExpectNear(tile.ToHsv(), {14.4f / 360, 0.625f, 200.0f / 255});
    EXPECT_EQ(Color::FromHsv(tile.ToHsv()).Linear().Srgb().ToHex(), "C8694BFF");
    EXPECT_NEAR(SrgbToLinear(0.5f), 0.21404f, 1e-5f);
    EXPECT_FALSE(Color::FromHex("wicker"));
}

TEST(Random, IsTheSameEverywhereAndLeavesOutTheEndOfAWholeRange) {
    EXPECT_EQ(Random(0).NextBits(), 0xE220A839u);

    Random random(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i)
        seen.insert(random.Range(-2, 2));
    EXPECT_EQ(seen, (std::set{-2, -1, 0, 1}));
}

} // namespace
} // namespace Engine

namespace Engine {
namespace {

TEST(PointOctree, FindsWhatAPlainScanFindsInTheOrderOfAddingWithinANode) {
    // More points than a node holds, and some outside the tree's first size, so that it splits and grows.
    PointOctree<int> tree(1.0f, Vec3(0.0f), 0.01f);
    std::vector<Vec3> points;
    for (int i = 0; i < 300; ++i) {
        const float angle = static_cast<float>(i) * 0.7f;
        points.push_back(Vec3(std::cos(angle), std::sin(angle * 0.3f), 0.2f * std::sin(angle)) *
                         (0.01f * static_cast<float>(i)));
        tree.Add(i, points.back());
    }
    EXPECT_EQ(tree.Count(), 300u);

    for (const auto& [centre, distance] :
         {std::pair(Vec3(0.0f), 0.3f), std::pair(Vec3(1.5f, 0.2f, 0), 0.8f), std::pair(Vec3(-9.0f), 0.5f)}) {
        std::vector<int> found;
        tree.GetNearby(centre, distance, found);
        std::vector<int> expected;
        for (int i = 0; i < 300; ++i) {
            if (glm::distance(points[i], centre) <= distance)
                expected.push_back(i);
        }
        // The tree returns matches node by node, so the order of adding holds only within a node;
        // sorting makes them comparable with the plain scan.
        std::ranges::sort(found);
        EXPECT_EQ(found, expected);
    }

    PointOctree<int> few(2.0f, Vec3(0.0f), 0.01f);
    // Three points in one place share a node, so this result is compared unsorted.
    for (int i = 0; i < 3; ++i)
        few.Add(i, Vec3(0.1f));
    std::vector<int> tied;
    few.GetNearby(Vec3(0.1f), 0.01f, tied);
    EXPECT_EQ(tied, (std::vector<int>{0, 1, 2}));
}

// A ray that runs along an axis divides by nothing there: it is inside that axis's slab or misses.
TEST(Bounds, ARayEntersWhereItFirstReachesTheBoxAndMissesByAnyAxis) {
    const Bounds box = Bounds::FromMinMax(Vec3(0.0f), Vec3(2.0f));
    const Bounds flat = Bounds::FromMinMax({0, 1, 0}, {2, 1, 2});
    // Marks a row that expects a miss. It cannot clash with a real entry, since a ray that starts
    // inside enters at 0.
    const float none = -1.0f;
    const struct {
        const char* what;
        Bounds box;
        Vec3 origin;
        Vec3 direction;
        float entry;
    } cases[] = {
        {"along an axis, within the others' slabs", box, {-3, 1, 1}, {1, 0, 0}, 3.0f},
        {"along an axis, above another's slab", box, {-3, 3, 1}, {1, 0, 0}, none},
        {"along an axis, on a face", box, {-3, 2, 1}, {1, 0, 0}, 3.0f},
        {"along an axis, in the plane of a flat box", flat, {-3, 1, 1}, {1, 0, 0}, 3.0f},
        {"along an axis, away from it", box, {-3, 1, 1}, {-1, 0, 0}, none},
        {"along an axis, the box behind", box, {5, 1, 1}, {1, 0, 0}, none},
        {"downwards, with a negative nought", box, {1, 5, 1}, {-0.0f, -1, 0.0f}, 3.0f},
        {"across, through a corner", box, {-1, -1, -1}, Normalized(Vec3(1)), std::sqrt(3.0f)},
        {"across, past it", box, {-1, 3, -1}, Normalized(Vec3(1)), none},
        {"from inside", box, {1, 1, 1}, {0, 1, 0}, 0.0f},
    };
    for (const auto& row : cases) {
        const std::optional<float> entry = row.box.Entry({row.origin, row.direction});
        if (row.entry == none) {
            // The message is built only when the check fails, which is when the entry holds a
            // value to read.
            EXPECT_FALSE(entry) << row.what << ": " << *entry;
        } else {
            ASSERT_TRUE(entry) << row.what;
            EXPECT_NEAR(*entry, row.entry, 1e-5f) << row.what;
        }
    }
}

} // namespace
} // namespace Engine
