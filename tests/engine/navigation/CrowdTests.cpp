/*
 * Lets walkers loose on a navigation mesh of the yard and checks that they brake, cross, make way
 * and find new paths when the mesh changes. Tests join walkers, send them off and call
 * RunUntilAllRest, which steps the crowd until everyone in the fixture's list has settled. It
 * answers infinity when time runs out, so an upper bound on its result also fails if somebody
 * never comes to rest. After the mesh is reshaped, the crowd is told to recover before it is
 * stepped again.
 */
#include "Yard.h"
#include "engine/navigation/Crowd.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Engine {
namespace {

class CrowdTest : public testing::Test {
protected:
    // Puts the walker on the nearest point of the mesh within 1 unit; with none there, value()
    // throws and the test fails. Only walkers in the list are waited for.
    Crowd::Walker& Join(Vec3 position) {
        return *walkers.emplace_back(crowd.Join(mesh.Nearest(position, 1).value(), settings));
    }

    /// Answers the seconds until nobody moves or has a path, or infinity after a minute.
    float RunUntilAllRest(float deltaTime = 1.0f / 60, const std::function<void()>& everyFrame = [] {}) {
        for (float seconds = 0; seconds < 60; seconds += deltaTime) {
            crowd.Update(deltaTime);
            everyFrame();
            if (std::ranges::none_of(walkers, IsUnderWay))
                return seconds;
        }
        return infinity;
    }

    // Both halves are needed: a walker without a path may still be shoved along, and one with a
    // path may stand still for a moment.
    static bool IsUnderWay(const Crowd::Walker* walker) {
        return walker->HasPath() || glm::length(walker->Velocity()) >= 0.01f;
    }

    // The mesh is declared before the crowd because the crowd is built from it.
    NavMesh mesh{YardGeometry(), {}};
    Crowd crowd{mesh};
    NavAgentSettings settings{.radius = 0.3f};
    std::vector<Crowd::Walker*> walkers;
};

TEST_F(CrowdTest, AWalkerBrakesOntoItsDestinationAtAnyFrameRate) {
    Crowd::Walker& walker = Join({-4, 0, -5});
    for (const float deltaTime : {1.0f / 144, 1.0f / 60, 1.0f / 20, 1.0f / 8}) {
        SCOPED_TRACE(deltaTime);
        // One walker serves all frame rates, so each round puts it back at the start, 7 units from
        // its goal.
        walker.PlaceAt(mesh.Nearest({-4, 0, -5}, 1).value());
        walker.WalkTo({3, 0, -5});
        EXPECT_NEAR(walker.RemainingDistance(), 7.0f, 0.01f);

        float furthest = -infinity;
        const float seconds =
            RunUntilAllRest(deltaTime, [&] { furthest = std::max(furthest, walker.Position().x); });

        // 2 s at full speed, and about half a second lost to starting and stopping.
        EXPECT_NEAR(seconds, 2.5f, 0.3f);
        EXPECT_NEAR(walker.Position().x, 3.0f, 0.04f);
        // At 3.5 units a second, a step of 1/8 s covers 0.44 units, so braking that ignored the
        // step's length would overshoot by more than this allows.
        EXPECT_LT(furthest, 3.1f);
    }
}

TEST_F(CrowdTest, TwentyCrossTheYardBothWaysThroughTheGateAndTheSteps) {
    std::vector<Vec3> destinations;
    for (int i = 0; i < 20; ++i) {
        // Even walkers start low and odd ones high, with x mirrored between the ends, so their
        // ways cross. Walker 0 goes from (-8, 0, -6) to (8, 1, 12).
        const Vec3 low(static_cast<float>(i) * 0.8f - 8, 0, -6);
        const Vec3 high(-low.x, 1, 12);
        destinations.push_back(i % 2 ? low : high);
        Join(i % 2 ? high : low).WalkTo(destinations.back());
    }

    EXPECT_LT(RunUntilAllRest(), 30.0f);
    for (std::size_t i = 0; i < walkers.size(); ++i)
        EXPECT_LT(glm::distance(walkers[i]->Position(), destinations[i]), 0.3f) << "walker " << i;
}

TEST_F(CrowdTest, WalkersWithOneDestinationComeToRestAroundIt) {
    const Vec3 destination(3, 0, -7);
    // The first walker stands on the destination without a path, and the second has to settle next
    // to it.
    Crowd::Walker& first = Join(destination);
    Join({-3, 0, -7}).WalkTo(destination);
    EXPECT_LT(RunUntilAllRest(), 4.0f);
    EXPECT_LT(glm::distance(first.Position(), destination), 0.1f) << "it was not shoved off its place";

    // Ten more set out, from x = -4 to x = 5, which makes twelve around one point.
    for (float x = -4; x < 6; ++x)
        Join({x, 0, -2}).WalkTo(destination);
    EXPECT_LT(RunUntilAllRest(), 10.0f);
    for (const Crowd::Walker* walker : walkers)
        EXPECT_LT(glm::distance(walker->Position(), destination), 2.5f);
}

TEST_F(CrowdTest, AWalkerPushesPastThoseWhoStandInTheGate) {
    // Two idle walkers of radius 0.3 cover the gate from x = -0.6 to 0.6, so the third must get
    // them to give way.
    Join({-0.3f, 0, 0});
    Join({0.3f, 0, 0});
    Crowd::Walker& walker = Join({0, 0, -4});
    walker.WalkTo({3, 0, 4});

    EXPECT_LT(RunUntilAllRest(), 6.0f);
    EXPECT_LT(glm::distance(walker.Position(), Vec3(3, 0, 4)), 0.05f);
}

TEST_F(CrowdTest, OnlyTheLessImportantStepsAside) {
    NavAgentSettings important = settings;
    important.avoidancePriority = 10;
    Crowd::Walker& mayor = *walkers.emplace_back(crowd.Join(mesh.Nearest({-4, 0, -5}, 1).value(), important));
    // The small offset in z keeps the two from meeting exactly head on.
    Crowd::Walker& clerk = Join({4, 0, -5.05f});
    mayor.WalkTo({5, 0, -5});
    clerk.WalkTo({-5, 0, -5});

    float mayorsDetour = 0;
    float closest = infinity;
    RunUntilAllRest(1.0f / 60, [&] {
        mayorsDetour = std::max(mayorsDetour, std::abs(mayor.Position().z + 5));
        closest = std::min(closest, glm::distance(mayor.Position(), clerk.Position()));
    });
    // The walker with priority 10 hardly leaves its line. The centres may come a little nearer
    // than the two radii together, 0.6, but not below 0.45.
    EXPECT_LT(mayorsDetour, 0.12f);
    EXPECT_GT(closest, 0.45f);
}

TEST_F(CrowdTest, AWalkerStopsAtAShutGateAndTakesALinkRoundIt) {
    const NavCarving bar[] = {{.outline = {Vec3(0.0f)}, .radius = 0.4f, .bottom = 0, .top = 1}};
    const NavConnection stile[] = {{.start = {4, 0, -1}, .end = {4, 0, 1}}};
    // Joined without the list, as it leaves at once and must not be looked at again. The later
    // updates have to cope with its vacant place.
    Crowd::Walker& leaver = *crowd.Join(mesh.Nearest({8, 0, -8}, 1).value(), settings);
    Crowd::Walker& walker = Join({0, 0, -6});
    crowd.Leave(leaver);
    walker.WalkTo({0, 0, 3});
    crowd.Update(0.2f);

    mesh.Reshape(bar, {});
    crowd.Recover();
    EXPECT_EQ(walker.PathStatus(), NavPathStatus::Partial);
    EXPECT_LT(RunUntilAllRest(), 4.0f);
    // The bar reaches 0.4 from the centre and the walker has a radius of 0.3, so it stops about
    // 0.7 short.
    EXPECT_NEAR(walker.Position().z, -0.7f, 0.3f);

    // The bar is passed again along with the link, so the gate stays shut and the way leads over
    // the link at x = 4.
    mesh.Reshape(bar, stile);
    crowd.Recover();
    walker.WalkTo({0, 0, 3});
    EXPECT_LT(RunUntilAllRest(), 6.0f);
    EXPECT_LT(glm::distance(walker.Position(), Vec3(0, 0, 3)), 0.05f);
}

} // namespace
} // namespace Engine
