#pragma once

#include "engine/base/Math.h"

namespace Engine {

class Collider;

/// Where a ray or a swept sphere first met a surface, in world space.
struct RaycastHit {
    Vec3 point{0.0f};
    Vec3 normal{0.0f}; ///< Of the face, of unit length.
    float distance = 0.0f;

    int triangleIndex = -1;  ///< Counted over all sub-meshes. Set by rays at meshes only.
    Vec2 textureCoord{0.0f}; ///< Set by rays at meshes that have texture coordinates.

    /// Null in a RayWorld, which has no scene objects. Take a Handle to keep it past this frame.
    Collider* collider = nullptr;
};

} // namespace Engine
