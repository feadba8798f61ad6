#pragma once

#include "engine/base/Geometry.h"

#include <memory>
#include <optional>

namespace Engine {
class MeshRenderer;
class RayWorld;
} // namespace Engine

namespace Marovane {

/// A mesh as it is drawn in the world, for the rays that look for what stands before the painter. A ray is tried
/// against its bounds first, and its triangles are gathered only when one first enters them, so that a whole town
/// of targets costs little until something is really in the way.
///
/// It keeps the renderer's bounds and, once gathered, its triangles where they stood: valid while the renderer
/// lives and does not move.
class MeshTarget {
public:
    /// The renderer must have a mesh.
    explicit MeshTarget(const MeshRenderer& renderer);
    MeshTarget(MeshTarget&&) noexcept;
    MeshTarget& operator=(MeshTarget&&) noexcept;
    ~MeshTarget();

    /// How far along the ray it meets the mesh's front faces, where that is closer than `within`.
    std::optional<float> Cast(const Ray& ray, float within);

    const MeshRenderer& Renderer() const { return *renderer; }
    const Bounds& WorldBounds() const { return bounds; }

private:
    const MeshRenderer* renderer;
    Bounds bounds;
    std::unique_ptr<RayWorld> world;
};

} // namespace Marovane
