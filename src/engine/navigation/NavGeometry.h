#pragma once

#include "engine/base/Math.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Engine {

template<class T>
class TypeBuilder;

/// A kind of ground. Bit n of an area mask admits area n.
enum class NavArea : std::uint8_t { Walkable, NotWalkable, Jump };

/// Who a navigation mesh is built for, and how finely.
struct NavBuildSettings {
    float agentRadius = 0.3f; ///< The mesh keeps this far from walls, drops and obstacles.
    float agentHeight = 2.0f;
    float stepHeight = 0.4f;
    float maxSlope = 45.0f; ///< In degrees.
    float cellSize = 0.1f;

    static void Describe(TypeBuilder<NavBuildSettings>& type);
};

/// What a navigation mesh is built from, in world space.
struct NavGeometry {
    struct Triangle {
        std::array<Vec3, 3> corners; ///< Wound as a mesh's front faces are.
        NavArea area = NavArea::Walkable;
    };

    std::vector<Triangle> triangles;

    /// Each maps the cube from -0.5 to 0.5 onto a box that is solid all through. Triangles alone would
    /// leave a walkable floor inside every house.
    std::vector<Mat4> solidBoxes;

    void AddBox(const Mat4& cubeToWorld, NavArea area = NavArea::Walkable);
};

/// An upright prism that is cut out of the mesh, with room for the agents' radius around it.
struct NavCarving {
    std::vector<Vec3> outline; ///< Convex; heights are ignored. One point makes a cylinder.
    float radius = 0.0f;       ///< Added around the outline.
    float bottom = 0.0f;
    float top = 0.0f;

    bool operator==(const NavCarving&) const = default;
};

/// A way between two places on the mesh that no ground connects.
struct NavConnection {
    Vec3 start{0.0f};
    Vec3 end{0.0f};
    bool bidirectional = true;
    NavArea area = NavArea::Jump;

    bool operator==(const NavConnection&) const = default;
};

} // namespace Engine
