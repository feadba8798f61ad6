/*
 * Turns the public queries into calls on the one global CollisionWorld, packing the layer mask and
 * trigger choice into its filter. A ray is a cast of radius 0 and an overlap sphere is a capsule
 * whose ends coincide, so one cast and one overlap search serve them all.
 */
#include "engine/physics/Physics.h"

#include "engine/base/Global.h"
#include "engine/physics/CollisionWorld.h"

#include <algorithm>

namespace Engine::Physics {

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask layerMask, Triggers triggers) {
    return Global<CollisionWorld>().Cast(ray, 0.0f, maxDistance, {layerMask, triggers});
}

std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float maxDistance, LayerMask layerMask,
                                     Triggers triggers) {
    // The finite check also turns away NaN, which would pass a plain comparison with zero.
    if (!std::isfinite(radius) || radius < 0.0f)
        return std::nullopt;
    return Global<CollisionWorld>().Cast(ray, radius, maxDistance, {layerMask, triggers});
}

int OverlapSphere(const Vec3& center, float radius, std::span<Collider*> results, LayerMask layerMask,
                  Triggers triggers) {
    return OverlapCapsule(center, center, radius, results, layerMask, triggers);
}

int OverlapCapsule(const Vec3& pointA, const Vec3& pointB, float radius, std::span<Collider*> results,
                   LayerMask layerMask, Triggers triggers) {
    CollisionBody volume(CapsuleShape{pointA, pointB, radius});
    const auto found = Global<CollisionWorld>().Overlapping(volume, {layerMask, triggers});

    // With five found and room for three, the three longest enabled are written and 3 is returned.
    const std::size_t count = std::min(found.size(), results.size());
    std::ranges::copy(found.first(count), results.begin());
    return static_cast<int>(count);
}

} // namespace Engine::Physics
