#pragma once

#include "engine/base/Geometry.h"
#include "engine/physics/RaycastHit.h"

#include <memory>
#include <optional>
#include <span>

namespace Engine {

class CollisionMesh;
class Mesh;

/// A private collision scene that holds one mesh. Nothing in the game's scenes can catch its rays,
/// and no query of Physics sees its target.
///
/// Rays hit front faces only, and never slip between two triangles that share an edge. Casting is
/// safe from any number of threads while nobody calls SetTarget.
class RayWorld {
public:
    /// Cheap for a mesh that is already a target or a collider somewhere. Null empties the world.
    void SetTarget(const Mat4& localToWorld, const std::shared_ptr<const Mesh>& mesh);

    const Mat4& LocalToWorld() const { return localToWorld; }
    const Mat4& WorldToLocal() const { return worldToLocal; }

    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = infinity) const;

    /// Answers rays[i] in hits[i], as parallel jobs that are complete on return.
    void RaycastBatch(std::span<const Ray> rays, std::span<std::optional<RaycastHit>> hits) const;

private:
    std::shared_ptr<const CollisionMesh> target;
    Mat4 localToWorld{1.0f};
    Mat4 worldToLocal{1.0f};
};

} // namespace Engine
