/*
 * Answers ray, sphere, overlap and box queries over the enabled colliders, and steps the triggers.
 * A query brings the colliders that its filter admits up to date, collects candidates from
 * Bullet's bounding boxes into found, then sifts and sorts them; casts and overlaps go on to test
 * the shapes themselves. Since found is shared, a span from Overlapping or Within holds only until
 * the next query.
 */
#include "engine/physics/CollisionWorld.h"

#include "engine/physics/Collider.h"
#include "engine/scene/FrameLoop.h"

#include <algorithm>

namespace Engine {
namespace {

btDefaultCollisionConstructionInfo SmallPools() {
    // Only one pair is ever tested at a time.
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 16;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 16;
    return info;
}

struct ColliderCollector final : btBroadphaseRayCallback {
    explicit ColliderCollector(std::vector<Collider*>& found) : found(found) {}

    bool process(const btBroadphaseProxy* proxy) override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        found.push_back(static_cast<Collider*>(object->getUserPointer()));
        return true;
    }

    std::vector<Collider*>& found;
};

struct ContactDetector final : btCollisionWorld::ContactResultCallback {
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        // Bullet also reports near misses.
        touches |= point.getDistance() <= 0.0;
        return 0.0;
    }

    bool touches = false;
};

} // namespace

bool CollisionWorld::Filter::Admits(const Collider& collider) const {
    const bool isOnLayer = layerMask.Contains(collider.Owner().Layer());
    return isOnLayer && (triggers == Physics::Triggers::Include || !collider.isTrigger);
}

CollisionWorld::CollisionWorld() : configuration(SmallPools()) {
    broadphase.m_deferedcollide = true;
    FrameLoop::On(FramePhase::FixedStep).Add(this, &CollisionWorld::StepTriggers);
}

CollisionWorld::~CollisionWorld() = default;

// Reshape makes the next Refresh rebuild the body, and it is that Refresh which puts the object
// into Bullet's world, so a collider that has not moved since it was disabled is still added. The
// user pointer leads a search from Bullet's object back to the collider.
void CollisionWorld::Add(Collider& collider) {
    collider.body->object.setUserPointer(&collider);
    collider.enableOrder = ++enableCount;
    collider.Reshape();
    colliders.push_back(&collider);
}

void CollisionWorld::Remove(Collider& collider) {
    // There is no handle for a collider that has not been refreshed since it was enabled, or whose
    // shape is not solid.
    if (collider.body->object.getBroadphaseHandle())
        world.removeCollisionObject(&collider.body->object);

    collider.enableOrder = 0;
    std::erase(colliders, &collider);
}

void CollisionWorld::Refresh(Collider& collider) {
    // The order matters: RefreshBody runs for a disabled collider too, which Collider::Raycast
    // relies on, and only then does an enableOrder of 0 keep it out of the world.
    if (!collider.RefreshBody() || collider.enableOrder == 0)
        return;

    btCollisionObject& object = collider.body->object;
    if (!collider.body->IsSolid()) {
        if (object.getBroadphaseHandle())
            world.removeCollisionObject(&object);
    } else if (object.getBroadphaseHandle()) {
        world.updateSingleAabb(&object);
    } else {
        world.addCollisionObject(&object);
    }
}

void CollisionWorld::RefreshAll(Filter filter) {
    // A query sees only what its filter admits, so the rest may catch up later: a foot's ray down to the
    // ground then passes over every walker's body.
    for (Collider* collider : colliders) {
        if (filter.Admits(*collider))
            Refresh(*collider);
    }
}

std::optional<RaycastHit> CollisionWorld::Cast(const Ray& ray, float radius, float maxDistance,
                                               Filter filter) {
    const auto precise = PreciseRay::From(ray);
    if (!precise)
        return std::nullopt;

    RefreshAll(filter);
    FindAlong(*precise, radius, maxDistance, filter);
    // A radius of 0 leaves this body without a shape, and the cast becomes a plain ray.
    CollisionBody atStart(CapsuleShape{ray.origin, ray.origin, radius});

    std::optional<RaycastHit> nearest;
    for (Collider* collider : found) {
        CollisionBody& body = *collider->body;
        // What the sphere already touches where it starts is passed over, not reported at distance
        // 0.
        if (atStart.IsSolid() && Touches(atStart, body))
            continue;

        const auto hit = atStart.IsSolid() ? body.SphereCast(*precise, radius, maxDistance)
                                           : body.Raycast(ray, maxDistance);
        // On equal distances the collider enabled first wins, since found is sorted by enableOrder
        // and the comparison is strict.
        if (hit && (!nearest || hit->distance < nearest->distance)) {
            nearest = hit;
            nearest->collider = collider;
        }
    }
    return nearest;
}

std::span<Collider* const> CollisionWorld::Overlapping(CollisionBody& volume, Filter filter) {
    RefreshAll(filter);
    if (!volume.IsSolid())
        return {};

    btVector3 min;
    btVector3 max;
    volume.GetBounds(min, max);
    FindWithin(min, max, filter);

    std::erase_if(found, [&](Collider* collider) {
        // StepTriggers passes a trigger's own body as the volume, which would otherwise find
        // itself.
        return collider->body.get() == &volume || !Touches(volume, *collider->body);
    });
    return found;
}

std::span<Collider* const> CollisionWorld::Within(const btVector3& min, const btVector3& max, Filter filter) {
    RefreshAll(filter);
    FindWithin(min, max, filter);
    return found;
}

void CollisionWorld::FindAlong(const PreciseRay& ray, float radius, float maxDistance, Filter filter) {
    found.clear();

    btVector3 min;
    btVector3 max;
    broadphase.getBroadphaseAabb(min, max);
    const auto stretch = ray.Through(min, max, radius + 1.0, maxDistance);
    if (!stretch)
        return;

    ColliderCollector collector(found);
    // The tree reads these during rayTest, so they are filled in first. Straight down, the inverse
    // is (large, -1, large) and the signs are 0, 1, 0. The length fits because the direction is a
    // unit vector.
    collector.m_lambda_max = stretch->to - stretch->from;
    for (int axis = 0; axis < 3; ++axis) {
        collector.m_rayDirectionInverse[axis] =
            ray.direction[axis] == 0.0 ? BT_LARGE_FLOAT : 1.0 / ray.direction[axis];
        collector.m_signs[axis] = ray.direction[axis] < 0.0;
    }

    // A ray that runs exactly along the side of a box would be left to chance.
    const btVector3 girth = btVector3(1.0, 1.0, 1.0) * (radius + 0.001);
    broadphase.rayTest(ray.At(stretch->from), ray.At(stretch->to), collector, -girth, girth);
    SiftFound(filter);
}

void CollisionWorld::FindWithin(const btVector3& min, const btVector3& max, Filter filter) {
    found.clear();
    ColliderCollector collector(found);
    broadphase.aabbTest(min, max, collector);
    SiftFound(filter);
}

// The filter is needed even after RefreshAll, which may have left the others at old places in the
// tree. The sort gives an order that does not depend on the tree.
void CollisionWorld::SiftFound(Filter filter) {
    std::erase_if(found, [&](const Collider* collider) { return !filter.Admits(*collider); });
    std::ranges::sort(found, {}, &Collider::enableOrder);
}

bool CollisionWorld::Touches(CollisionBody& first, CollisionBody& second) {
    ContactDetector detector;
    world.contactPairTest(&first.object, &second.object, detector);
    return detector.touches;
}

void CollisionWorld::StepTriggers() {
    for (Collider* collider : colliders) {
        if (collider->isTrigger && TriggerTracker::IsListenedTo(*collider))
            triggerTracker.Observe(*collider, Overlapping(*collider->body, {}));
    }
    // Kept out of the loop: a listener that enables or disables a collider changes colliders,
    // which must not happen while it is being walked.
    triggerTracker.Notify();
}

} // namespace Engine
