/*
 * Checks the ray caster on its own, with one mesh placed by a matrix and no scene around it. Grid
 * supplies a flat square whose texture coordinates equal its positions, so a hit can be checked
 * against the spot that was aimed at. The tests go from placement and facing to gaps between
 * triangles, then to broken input, and last to the sharing of built collision data between calls
 * of SetTarget.
 */
#include "engine/base/Rotation.h"
#include "engine/graphics/Mesh.h"
#include "engine/physics/CollisionMesh.h"
#include "engine/physics/RayWorld.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

constexpr float notANumber = std::numeric_limits<float>::quiet_NaN();

/// The square from (0, 0) to (1, 1), facing -z, with texture coordinates equal to its positions.
std::shared_ptr<Mesh> Grid(std::uint32_t cells) {
    MeshData data;
    for (std::uint32_t y = 0; y <= cells; ++y) {
        for (std::uint32_t x = 0; x <= cells; ++x) {
            // The index of the vertex about to be added. Rows are cells + 1 long, so that much
            // more is the vertex above.
            const auto corner = static_cast<std::uint32_t>(data.positions.size());
            data.uvs.push_back(Vec2(x, y) / static_cast<float>(cells));
            data.positions.emplace_back(data.uvs.back(), 0.0f);
            // The last column and row only close the cells before them and start none.
            if (x < cells && y < cells)
                data.AddQuad(corner, corner + cells + 1, corner + cells + 2, corner + 1);
        }
    }
    return std::make_shared<Mesh>(std::move(data));
}

TEST(RayWorld, HitsFrontFacesUnderAnyTransform) {
    const std::pair<const char*, Vec3> scales[] = {
        {"plain", {1, 1, 1}}, {"uneven", {3, 0.5f, 2}}, {"mirrored", {-2, 1, 1}}};
    for (const auto& [name, scale] : scales) {
        SCOPED_TRACE(name);
        const Placement placement{{40, -3, 7}, FromEuler({20, 130, 5}), scale};
        const Vec3 point(placement.ToMatrix() * Vec4(0.2f, 0.7f, 0, 1));
        // The scale is left out on purpose: mirroring reverses the triangles' winding, and yet the
        // same side must count as the front.
        const Vec3 front = placement.rotation * -Axis::forward;
        RayWorld world;
        world.SetTarget(placement.ToMatrix(), Grid(1));

        const auto hit = world.Raycast({point + front * 5.0f, -front});
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit->distance, 5.0f, 1e-4f);
        EXPECT_LT(glm::distance(hit->point, point), 1e-4f);
        EXPECT_LT(glm::distance(hit->normal, front), 1e-4f);
        EXPECT_LT(glm::distance(hit->textureCoord, Vec2(0.2f, 0.7f)), 1e-4f);
        EXPECT_EQ(hit->triangleIndex, 0);

        EXPECT_FALSE(world.Raycast({point - front, front})) << "from behind";
        EXPECT_FALSE(world.Raycast({point + front * 5.0f, -front}, 4.99f)) << "too short";
    }
}

TEST(RayWorld, NoRayOfABatchSlipsThroughAnEdgeAndNoneHitsAMargin) {
    RayWorld world;
    world.SetTarget(Mat4(1.0f), Grid(30));

    // Through every inner vertex, and the middle of every edge and diagonal.
    std::vector<Ray> rays;
    for (const Vec3 eye : {Vec3(0.5f, 0.5f, -1), Vec3(-3, 7, -2)}) {
        // Steps of 1/60 over cells of 1/30: even numbers fall on vertices, odd ones halfway
        // between. With 59 each way that makes 3481 rays for each eye, one looking almost straight
        // on and one at a slant.
        for (int i = 0; i < 59 * 59; ++i)
            rays.push_back({eye, glm::normalize(Vec3(i % 59 + 1, i / 59 + 1, 0) / 60.0f - eye)});
    }
    std::vector<std::optional<RaycastHit>> hits(rays.size());
    world.RaycastBatch(rays, hits);

    for (std::size_t i = 0; i < rays.size(); ++i) {
        ASSERT_TRUE(hits[i]) << "ray " << i;
        ASSERT_LT(glm::distance(hits[i]->point, rays[i].PointAt(hits[i]->distance)), 1e-4f);
    }
    // Only 0.00001 past the edge, so the gaps may not be closed by making triangles larger.
    EXPECT_FALSE(world.Raycast({{1.00001f, 0.5f, -1}, Axis::forward}));
}

TEST(RayWorld, BrokenRaysTrianglesAndTransformsHitNothing) {
    const Ray sound{{0.2f, 0.7f, -1}, Axis::forward};
    const auto mesh = Grid(1);
    RayWorld world;
    // No target has been set yet.
    EXPECT_FALSE(world.Raycast(sound));

    world.SetTarget(Mat4(1.0f), mesh);
    EXPECT_FALSE(world.Raycast({Vec3(notANumber), Axis::forward}));
    EXPECT_FALSE(world.Raycast({sound.origin, Vec3(notANumber)}));
    EXPECT_FALSE(world.Raycast({sound.origin, Vec3(0.0f)}));
    EXPECT_FALSE(world.Raycast(sound, notANumber));

    world.SetTarget(Mat4(0.0f), mesh);
    EXPECT_FALSE(world.Raycast(sound));

    MeshData& data = mesh->Edit();
    data.positions.emplace_back(notANumber);
    // Three broken triangles go in front: one without area, one with the NaN corner just added as
    // vertex 4, and one whose index is out of range. The sound ones move from number 0 to 3, and
    // the hit must report that.
    data.indices.insert(data.indices.begin(), {0, 0, 0, 0, 1, 4, 0, 1, 999});
    world.SetTarget(Mat4(1.0f), mesh);
    EXPECT_EQ(world.Raycast(sound).value().triangleIndex, 3) << "the sound triangles keep their numbers";

    // Keeps just the nine indices of the broken triangles, so nothing is left to hit.
    mesh->Edit().indices.resize(9);
    world.SetTarget(Mat4(1.0f), mesh);
    EXPECT_FALSE(world.Raycast(sound));
}

TEST(RayWorld, AMeshIsBuiltOnce) {
    const auto mesh = Grid(2);
    RayWorld world;
    world.SetTarget(Mat4(1.0f), mesh);
    // Held weakly, so that the world is the only owner. A rebuild in the second SetTarget would
    // let the first result go and leave a count of 0.
    const std::weak_ptr built = CollisionMesh::For(*mesh);

    world.SetTarget(glm::translate(Mat4(1.0f), Axis::up), mesh);
    EXPECT_EQ(built.use_count(), 1);
}

} // namespace
} // namespace Engine
