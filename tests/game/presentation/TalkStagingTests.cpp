#include "game/presentation/talk/StepAsideAfterTalk.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Marovane::Presentation {
namespace {

MATCHER_P(Near, expected, "") {
    return glm::distance(arg, expected) < 1e-4f;
}

// The camera looks north at the one talked with, who stands at the origin; the clearance is 1.
TEST(TalkStaging, OnlyOneInTheLineOfSightStepsAsideAndFirstToTheSideItLeansTo) {
    const Vec3 eye{0.0f, 6.0f, -13.0f};
    const Vec3 other{0.0f, 0.0f, 0.0f};
    const struct {
        const char* name;
        Vec3 self;
        std::vector<Vec3> places;
    } cases[] = {
        {"straight in front goes right, else left", {0.0f, 0.0f, -1.5f}, {{1, 0, -1.5f}, {-1, 0, -1.5f}}},
        {"leaning left goes left first", {-0.4f, 0.0f, -1.5f}, {{-1, 0, -1.5f}, {1, 0, -1.5f}}},
        {"keeps its height, on a step", {0.3f, 0.45f, -2.0f}, {{1, 0.45f, -2.0f}, {-1, 0.45f, -2.0f}}},
        {"already clear", {1.2f, 0.0f, -1.5f}, {}},
        {"beyond the other, so not in the way", {0.0f, 0.0f, 1.5f}, {}},
        {"behind the camera", {0.0f, 0.0f, -14.0f}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<Vec3> places = PlacesOutOfTheWay(eye, c.self, other, 1.0f);
        ASSERT_EQ(places.size(), c.places.size());
        for (std::size_t i = 0; i < places.size(); ++i)
            EXPECT_THAT(places[i], Near(c.places[i]));
    }
}

TEST(TalkStaging, TheSidesAreAcrossTheLineOfSightWhereverTheCameraLooksFrom) {
    // From the east, looking west: the line is the x axis, and the steps go along z.
    const std::vector<Vec3> places = PlacesOutOfTheWay({13, 6, 0}, {1.5f, 0, 0.2f}, {0, 0, 0}, 1.0f);
    ASSERT_EQ(places.size(), 2u);
    EXPECT_THAT(places[0], Near(Vec3(1.5f, 0, 1)));
    EXPECT_THAT(places[1], Near(Vec3(1.5f, 0, -1)));
}

} // namespace
} // namespace Marovane::Presentation
