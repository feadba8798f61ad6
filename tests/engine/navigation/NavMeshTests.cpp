/*
 * Builds meshes from the yard, or from broken geometry, and checks how they find the nearest
 * ground, find paths, and take carvings and links in and out. The expected numbers follow from the
 * yard's measures and from ground that ends about 0.35, an agent's radius, short of a wall. The
 * path tests go through PathOn and look at the status first, then at length or corners where the
 * route matters.
 */
#include "Yard.h"
#include "engine/navigation/NavMesh.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

constexpr float notANumber = std::numeric_limits<float>::quiet_NaN();

NavPath PathOn(const NavMesh& mesh, Vec3 from, Vec3 to, std::uint32_t areaMask = allNavAreas) {
    NavPath path;
    mesh.CalculatePath(from, to, areaMask, path);
    return path;
}

TEST(NavMesh, FindsTheNearestGroundWithinReach) {
    // The wall's face is at z = -0.2, so the nearest ground is at -0.2 - 0.35 = -0.55. If the
    // yard's edge is cut back likewise, to x = 9.65, it lies 0.75 across and 0.8 down from (10.4,
    // 0.8): each within the reach of 1, but 1.1 together.
    const struct {
        const char* name;
        Vec3 from;
        float reach;
        std::optional<Vec3> expected;
    } cases[] = {
        {"above the ground", {3, 0.5f, -5}, 1, Vec3(3, 0, -5)},
        {"on the terrace", {3, 1, 10}, 0.1f, Vec3(3, 1, 10)},
        {"at a wall, an agent's radius away", {5, 0, -0.25f}, 1, Vec3(5, 0, -0.55f)},
        {"reach is a sphere, not a box", {10.4f, 0.8f, -5}, 1, std::nullopt},
        {"a house has no floor inside", {-7, 0, -12}, 1.5f, std::nullopt},
        {"unlimited reach", {3, -40, -5}, infinity, Vec3(3, 0, -5)},
        {"absurdly far", {1e30f, 0, 0}, infinity, std::nullopt},
        {"NaN place", {notANumber, 0, 0}, 1, std::nullopt},
        {"NaN reach", {3, 0, -5}, notANumber, std::nullopt},
    };
    const NavMesh mesh(YardGeometry(), {});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto nearest = mesh.Nearest(c.from, c.reach);
        // Ends the test on a mismatch, so that an empty expectation is not dereferenced below.
        ASSERT_EQ(nearest.has_value(), c.expected.has_value());
        if (nearest) {
            EXPECT_LT(glm::distance(nearest->position, *c.expected), 0.12f);
            EXPECT_NEAR(nearest->position.y, c.expected->y, 0.02f);
        }
    }
}

TEST(NavMesh, TellsCompleteFromPartialPaths) {
    const NavMesh mesh(YardGeometry(), {});

    const NavPath upstairs = PathOn(mesh, {8, 0, -2}, {8, 1, 9});
    EXPECT_EQ(upstairs.status, NavPathStatus::Complete);
    // Twice the straight distance of about 11, since both ends are at x = 8 and the gate is at x =
    // 0.
    EXPECT_NEAR(upstairs.Length(), 22.0f, 1.0f) << "round by the gate and the steps";

    const NavPath toTheRoof = PathOn(mesh, {0, 0, -5}, {-7, 6, -12});
    EXPECT_EQ(toTheRoof.status, NavPathStatus::Partial);
    EXPECT_NEAR(toTheRoof.corners.back().y, 0.0f, 0.05f);

    EXPECT_EQ(PathOn(mesh, {0, 0, -5}, {40, 0, 0}).status, NavPathStatus::Invalid);
}

TEST(NavMesh, ACarvingShutsTheGateAndALinkLeadsRoundIt) {
    NavMesh mesh(YardGeometry(), {});
    const auto status = [&](float fromZ, std::uint32_t areaMask = allNavAreas) {
        return PathOn(mesh, {5, 0, fromZ}, {5, 0, -fromZ}, areaMask).status;
    };
    // A post of radius 0.4 in a gate of half width 0.7 leaves 0.3 on each side, less than an agent
    // needs.
    const NavCarving bar[] = {{.outline = {Vec3(0.0f)}, .radius = 0.4f, .bottom = 0, .top = 1}};
    const NavConnection stile[] = {{.start = {4, 0, -1}, .end = {4, 0, 1}, .bidirectional = false}};

    EXPECT_TRUE(mesh.Reshape(bar, {}));
    EXPECT_EQ(status(-3), NavPathStatus::Partial);
    EXPECT_FALSE(mesh.Reshape(bar, {})) << "nothing is rebuilt for no change";

    mesh.Reshape(bar, stile);
    EXPECT_EQ(status(-3), NavPathStatus::Complete);
    EXPECT_EQ(status(3), NavPathStatus::Partial) << "one way only";
    EXPECT_EQ(status(-3, 1), NavPathStatus::Partial) << "not for those who cannot jump";

    // Each call replaces both lists, so empty ones take away the bar as well as the link.
    mesh.Reshape({}, {});
    EXPECT_EQ(status(3), NavPathStatus::Complete);
}

TEST(NavMesh, GeometryWithoutGroundGivesAnEmptyMesh) {
    NavGeometry geometry;
    // The three corners lie on one line, so this triangle has no area.
    geometry.triangles.push_back({{Vec3(0.0f), Vec3(1.0f), Vec3(2.0f)}});
    geometry.triangles.push_back({{Vec3(notANumber), Vec3(1, 0, 0), Vec3(0, 0, 1)}});
    EXPECT_FALSE(NavMesh(geometry, {}).Nearest(Vec3(0.0f), 10));

    geometry.AddBox(glm::scale(Mat4(1.0f), Vec3(10, 1, 10)), NavArea::NotWalkable);
    EXPECT_FALSE(NavMesh(geometry, {}).Nearest(Vec3(0.0f), 10));
}

} // namespace
} // namespace Engine
