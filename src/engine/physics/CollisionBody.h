#pragma once

// Private to this library: it includes Bullet.

#include "engine/physics/BulletMath.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/RaycastHit.h"

#include <btBulletCollisionCommon.h>

namespace Engine {

class CollisionMesh;

/// A shape as Bullet holds it. Changing it allocates nothing, a new mesh aside.
class CollisionBody {
public:
    CollisionBody() = default;
    explicit CollisionBody(const ColliderShape& shape) { SetShape(shape); }

    CollisionBody(const CollisionBody&) = delete;
    CollisionBody& operator=(const CollisionBody&) = delete;

    void SetShape(const ColliderShape& shape);

    /// False when the shape has no size, no triangles or a NaN in it. Nothing then hits or overlaps it.
    bool IsSolid() const { return object.getCollisionShape() != nullptr; }

    /// These need a solid body.
    void GetBounds(btVector3& min, btVector3& max) const;
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance);
    std::optional<RaycastHit> SphereCast(const PreciseRay& ray, float radius, float maxDistance);

    btCollisionObject object;

private:
    btCollisionShape* Take(const BoxShape& box);
    btCollisionShape* Take(const CapsuleShape& capsule);
    btCollisionShape* Take(const MeshShape& shape);

    std::optional<PreciseRay::Stretch> StretchNear(const PreciseRay& ray, float radius,
                                                   float maxDistance) const;

    std::optional<CapsuleShape> rounded;
    std::shared_ptr<const CollisionMesh> mesh;
    Mat4 meshToWorld{1.0f};
    Mat4 worldToMesh{1.0f};
    std::variant<std::monostate, btBoxShape, btSphereShape, btCapsuleShape, btScaledBvhTriangleMeshShape>
        storage;
};

} // namespace Engine
