#pragma once

#include "engine/base/Geometry.h"

#include <array>

namespace Engine {

/// The volume that a view-projection matrix shows.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection) {
        const Mat4 rows = glm::transpose(viewProjection);
        for (int axis = 0; axis < 3; ++axis) {
            planes[2 * axis] = rows[3] + rows[axis];
            planes[2 * axis + 1] = rows[3] - rows[axis];
        }
    }

    /// May answer true for a box just beyond a corner, but never false for one that shows.
    bool Overlaps(const Bounds& bounds) const {
        for (const Vec4& plane : planes) {
            const Vec3 normal(plane);
            if (glm::dot(normal, bounds.center) + glm::dot(glm::abs(normal), bounds.extents) + plane.w < 0)
                return false;
        }
        return true;
    }

private:
    std::array<Vec4, 6> planes{};
};

} // namespace Engine
