/*
 * Keeps a collider's body in step with its transform, lazily: enabling only enters it in the
 * CollisionWorld, and the shape is rebuilt when a query finds that the transform's version has
 * changed.
 */
#include "engine/physics/Collider.h"

#include "engine/base/Global.h"
#include "engine/physics/CollisionWorld.h"

namespace Engine {

void Collider::Describe(TypeBuilder<Collider>& type) {
    type.Field("isTrigger", &Collider::isTrigger);
}

Collider::Collider() : body(std::make_unique<CollisionBody>()) {}

Collider::~Collider() = default;

// Measures a body made on the spot, so the answer is current even while disabled, and the
// collider's own body stays as the world knows it.
Bounds Collider::WorldBounds() const {
    const CollisionBody now(WorldShape());
    if (!now.IsSolid())
        return {.center = GetTransform().Position()};

    btVector3 min;
    btVector3 max;
    now.GetBounds(min, max);
    return Bounds::FromMinMax(FromBullet(min), FromBullet(max));
}

std::optional<RaycastHit> Collider::Raycast(const Ray& ray, float maxDistance) {
    Global<CollisionWorld>().Refresh(*this);

    auto hit = body->IsSolid() ? body->Raycast(ray, maxDistance) : std::nullopt;
    if (hit)
        hit->collider = this;
    return hit;
}

void Collider::OnEnable() {
    Global<CollisionWorld>().Add(*this);
}

void Collider::OnDisable() {
    Global<CollisionWorld>().Remove(*this);
}

// True tells CollisionWorld::Refresh that Bullet's copy of the bounds is out of date.
bool Collider::RefreshBody() {
    const std::uint32_t version = GetTransform().Version();
    if (shapedAt == version)
        return false;

    shapedAt = version;
    body->SetShape(WorldShape());
    return true;
}

} // namespace Engine
