#pragma once

#include "engine/base/Math.h"

#include <cstdint>
#include <vector>

namespace Engine {

inline constexpr std::uint32_t allNavAreas = ~0u;

enum class NavPathStatus {
    Complete,
    Partial, ///< Ends as near to the destination as the mesh allows.
    Invalid, ///< The start or the destination is not on the mesh.
};

/// Reuse one for many queries, and they stop allocating.
struct NavPath {
    NavPathStatus status = NavPathStatus::Invalid;
    std::vector<Vec3> corners; ///< From the start to the end, both included.

    float Length() const {
        float length = 0.0f;
        for (std::size_t i = 1; i < corners.size(); ++i)
            length += glm::distance(corners[i - 1], corners[i]);
        return length;
    }
};

} // namespace Engine
