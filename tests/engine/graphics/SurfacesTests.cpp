/*
 * Builds solids whose exact volume is known and compares that with the signed volume summed over
 * their triangles, as built, refined and mirrored.
 */
#include "engine/graphics/models/Surfaces.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

/// By the divergence theorem, so a hole or a triangle wound the wrong way changes the answer.
float EnclosedVolume(const MeshData& mesh) {
    // Any apex serves a closed mesh. One off the origin also shows up a missing face whose plane
    // passes through the origin, which would otherwise add nothing.
    const Vec3 apex(3, -5, 7);
    float volume = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](int n) { return mesh.positions[mesh.indices[i + n]] - apex; };
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST(Surfaces, EachIsClosedFacesOutwardsAndStaysSoWhenRefined) {
    using namespace Surfaces;
    const Vec2 cylinder[] = {{0, 0}, {1, 0}, {1, 2}, {0, 2}};
    const Vec2 clockwiseL[] = {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
    const Vec2 square[] = {{0, 0}, {2, 0}, {2, 2}, {0, 2}};
    const Vec3 upright[] = {{0, 0, 0}, {0, 1, 0}, {0, 3, 0}};
    const float radius[] = {0.5f};
    const struct {
        const char* name;
        MeshData mesh;
        // Worked out by hand: the bevelled square is two frustums, 2 * 0.5 / 3 * (4 + 1 + 2) =
        // 7/3.
        float volume;
    } cases[] = {
        {"sharp box", RoundedBox({1, 2, 3}, 0, 1), 6},
        {"rounded box", RoundedBox({2, 2, 2}, 0.5f, 12), 1 + 3 + 0.75f * pi + pi / 6},
        {"ellipsoid", Ellipsoid({2, 4, 6}, 64), 8 * pi},
        {"lathe", Lathe(cylinder, 64, 360), 2 * pi},
        {"concave extrusion", Extrusion(clockwiseL, 2, 0), 6},
        {"bevelled extrusion", Extrusion(square, 1, 0.5f), 7.0f / 3},
        {"tube with domed ends", Tube(upright, radius, 64), 0.25f * pi * (3 + 0.4f / 3)},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Flat facets cut inside a curve, so the match is only to 0.6%.
        EXPECT_NEAR(EnclosedVolume(c.mesh), c.volume, c.volume * 0.006f);

        MeshData refined = c.mesh;
        Subdivide(refined, 0.7f);
        Facet(refined);
        EXPECT_NEAR(EnclosedVolume(refined), c.volume, c.volume * 0.006f);

        MeshData mirrored;
        // Mirroring reverses the winding, so the volume stays positive only if Append turns each
        // triangle back.
        mirrored.Append(c.mesh, c.mesh.AllIndices(), glm::scale(Mat4(1), {-1, 1, 1}));
        EXPECT_NEAR(EnclosedVolume(mirrored), c.volume, c.volume * 0.006f);
    }
}

} // namespace
} // namespace Engine
