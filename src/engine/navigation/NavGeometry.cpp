/*
 * Turns a box into the triangles and solid volume that a mesh is built from, and registers the
 * build settings with their ranges.
 */
#include "engine/navigation/NavGeometry.h"

#include "engine/scene/data/TypeBuilder.h"

namespace Engine {

// Two triangles a face, twelve in all, each wound to face outwards.
void NavGeometry::AddBox(const Mat4& cubeToWorld, NavArea area) {
    // Bits 0, 1 and 2 of a corner's number choose its side along x, y and z.
    constexpr int faces[6][4] = {{0, 4, 6, 2}, {1, 3, 7, 5}, {0, 1, 5, 4},
                                 {2, 6, 7, 3}, {0, 2, 3, 1}, {4, 5, 7, 6}};
    // Corner 5 is binary 101, so x and z are 1 and y is 0: local (0.5, -0.5, 0.5).
    const auto corner = [&](int number) {
        const Vec3 local = Vec3(number & 1, (number >> 1) & 1, (number >> 2) & 1) - 0.5f;
        return Vec3(cubeToWorld * Vec4(local, 1.0f));
    };

    for (const auto& face : faces) {
        triangles.push_back({{corner(face[0]), corner(face[1]), corner(face[2])}, area});
        triangles.push_back({{corner(face[0]), corner(face[2]), corner(face[3])}, area});
    }
    // Kept whatever the area, since the triangles describe only the surface.
    solidBoxes.push_back(cubeToWorld);
}

void NavBuildSettings::Describe(TypeBuilder<NavBuildSettings>& type) {
    type.Field("agentRadius", &NavBuildSettings::agentRadius).Range(0.05f, 2.0f);
    type.Field("agentHeight", &NavBuildSettings::agentHeight).Range(0.2f, 5.0f);
    type.Field("stepHeight", &NavBuildSettings::stepHeight).Range(0.05f, 2.0f);
    type.Field("maxSlope", &NavBuildSettings::maxSlope).Range(0.0f, 85.0f);
    type.Field("cellSize", &NavBuildSettings::cellSize).Range(0.05f, 1.0f);
}

} // namespace Engine
