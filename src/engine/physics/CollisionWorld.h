#pragma once

// Private to this library: it includes Bullet.

#include "engine/base/Handle.h"
#include "engine/physics/CollisionBody.h"
#include "engine/physics/Physics.h"
#include "engine/physics/TriggerTracker.h"

namespace Engine {

/// The enabled colliders of all scenes. Every query first catches up with those that have moved and that it
/// can see.
class CollisionWorld : public Trackable {
public:
    struct Filter {
        LayerMask layerMask = Physics::allLayers;
        Physics::Triggers triggers = Physics::Triggers::Include;

        bool Admits(const Collider& collider) const;
    };

    CollisionWorld();
    ~CollisionWorld();

    void Add(Collider& collider);
    void Remove(Collider& collider);

    /// Also takes a collider that is not in the world.
    void Refresh(Collider& collider);

    /// A radius of 0 casts a ray.
    std::optional<RaycastHit> Cast(const Ray& ray, float radius, float maxDistance, Filter filter);

    /// Longest enabled first. Valid until the next query.
    std::span<Collider* const> Overlapping(CollisionBody& volume, Filter filter);

    /// Those whose bounding boxes meet the box, longest enabled first. Valid until the next query.
    std::span<Collider* const> Within(const btVector3& min, const btVector3& max, Filter filter);

private:
    void RefreshAll(Filter filter);
    void StepTriggers();
    bool Touches(CollisionBody& first, CollisionBody& second);

    /// Leaves in `found` the colliders whose boxes the ray, or the box, meets.
    void FindAlong(const PreciseRay& ray, float radius, float maxDistance, Filter filter);
    void FindWithin(const btVector3& min, const btVector3& max, Filter filter);
    void SiftFound(Filter filter);

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btNullPairCache noPairs;
    btDbvtBroadphase broadphase{&noPairs};
    btCollisionWorld world{&dispatcher, &broadphase, &configuration};

    std::vector<Collider*> colliders;
    std::uint64_t enableCount = 0;
    std::vector<Collider*> found;
    TriggerTracker triggerTracker;
};

} // namespace Engine
