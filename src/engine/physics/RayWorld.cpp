/*
 * Casts rays at a single placed mesh, one by one or in parallel batches, reading the collision
 * mesh and the two matrices that SetTarget stored.
 */
#include "engine/physics/RayWorld.h"

#include "engine/base/Jobs.h"
#include "engine/physics/CollisionMesh.h"

#include <stdexcept>

namespace Engine {

void RayWorld::SetTarget(const Mat4& placement, const std::shared_ptr<const Mesh>& mesh) {
    target = mesh ? CollisionMesh::For(*mesh) : nullptr;
    localToWorld = placement;
    // Inverted in double precision and only then rounded to float, which loses less accuracy.
    worldToLocal = Mat4(glm::inverse(glm::dmat4(placement)));
}

std::optional<RaycastHit> RayWorld::Raycast(const Ray& ray, float maxDistance) const {
    return target ? target->Raycast(ray, maxDistance, localToWorld, worldToLocal) : std::nullopt;
}

void RayWorld::RaycastBatch(std::span<const Ray> rays, std::span<std::optional<RaycastHit>> hits) const {
    if (hits.size() < rays.size())
        throw std::invalid_argument("RaycastBatch needs room for the hit of every ray");

    constexpr int raysPerJob = 128;
    Jobs::ParallelFor(static_cast<int>(rays.size()), raysPerJob, [&](int begin, int end) {
        // Each ray writes to its own slot, so the jobs need no lock.
        for (int i = begin; i < end; ++i)
            hits[i] = Raycast(rays[i]);
    });
}

} // namespace Engine
