#pragma once

#include "engine/graphics/Mesh.h"
#include "game/contracts/painting/CanvasStamp.h"
#include "game/painting/drawing/TileRegion.h"

#include <vector>

namespace Marovane::Painting {

/// Knows where in its textures the paintable surface of a mesh lies, and so which texels a stamp can change.
class UvAtlas {
public:
    UvAtlas() = default;
    explicit UvAtlas(const Mesh& mesh);

    /// Whether any of the texture lies outside the surface, so that filtering could reach unpainted texels.
    bool HasSeams() const { return hasSeams; }

    /// Adds all that the stamp can print on, and `margin` around it in UV space.
    void AddFootprint(const CanvasStamp& stamp, Vec2 margin, TileRegion& region) const;

private:
    /// Triangles in one plane that share one mapping to UV space. A flat canvas is a single chart.
    struct Chart {
        Vec3 origin;
        Vec2 originUv;
        glm::mat3x2 toUv;
        Vec3 lowest;
        Vec3 highest;

        Vec2 UvAt(const Vec3& point) const { return originUv + toUv * (point - origin); }
    };

    void AddTriangle(const std::array<Vec3, 3>& corners, const std::array<Vec2, 3>& uvs);

    std::vector<Chart> charts;
    bool hasSeams = true;
};

} // namespace Marovane::Painting
