/*
 * Holds one shape as a Bullet collision object and casts rays and spheres against it. SetShape
 * picks a Take by the kind of shape, which builds the Bullet shape in the body's own storage, or
 * gives null for one that cannot be used. Raycast then goes one of three ways: meshes to their
 * CollisionMesh, capsules and spheres to a formula, boxes to Bullet. Casts through Bullet cover
 * only the stretch of the ray near the body.
 */
#include "engine/physics/CollisionBody.h"

#include "engine/base/Rotation.h"
#include "engine/physics/CollisionMesh.h"

#include <algorithm>

namespace Engine {
namespace {

/// Bullet rounds a box's edges by this much. A flat box is given this thickness.
constexpr float boxMargin = 0.0005f;

btTransform At(const btVector3& position) {
    return btTransform(btQuaternion::getIdentity(), position);
}

/// From what Bullet's callbacks report.
std::optional<RaycastHit> HitOf(const auto& result, const PreciseRay::Stretch& stretch) {
    if (!result.hasHit())
        return std::nullopt;

    // The fraction counts from the start of the stretch, not of the ray: 0.25 of a stretch from 4
    // to 8 is a distance of 5.
    return RaycastHit{
        .point = FromBullet(result.m_hitPointWorld),
        .normal = FromBullet(result.m_hitNormalWorld.normalized()),
        .distance = static_cast<float>(std::lerp(stretch.from, stretch.to, result.m_closestHitFraction)),
    };
}

/// When a point that starts at `offset` first comes within `radius` of zero; infinite if it never does.
double TimeOfEntry(const btVector3& offset, const btVector3& velocity, double radius) {
    // The smaller root of a quadratic, written so that nothing is divided by the squared speed.
    // From 5 away at speed 1 with radius 1: approach 5, clearance 24, discriminant 1, so 24 / (5 +
    // 1) = 4. A negative clearance means a start inside, which is no entry.
    const double approach = -offset.dot(velocity);
    const double clearance = offset.length2() - radius * radius;
    const double discriminant = approach * approach - velocity.length2() * clearance;
    if (approach <= 0.0 || clearance < 0.0 || discriminant < 0.0)
        return infinity;
    return clearance / (approach + std::sqrt(discriminant));
}

/// Bullet closes in on round shapes step by step, and loses one ray in five hundred at a capsule.
std::optional<RaycastHit> RaycastCapsule(const CapsuleShape& capsule, const PreciseRay& ray,
                                         double maxDistance) {
    const btVector3 first = ToBullet(capsule.pointA);
    const btVector3 axis = ToBullet(capsule.pointB) - first;
    // 0 at pointA and 1 at pointB. A sphere has no axis and gets 0, which sends it to the caps
    // below.
    const auto shareOfAxis = [&](const btVector3& vector) {
        return axis.isZero() ? 0.0 : vector.dot(axis) / axis.length2();
    };
    const auto across = [&](const btVector3& vector) { return vector - axis * shareOfAxis(vector); };
    const auto outward = [&](const btVector3& point) {
        return point - first - axis * std::clamp(shareOfAxis(point - first), 0.0, 1.0);
    };
    if (outward(ray.origin).length() < capsule.radius)
        return std::nullopt;

    const btVector3 offset = ray.origin - first;
    const double toCap = std::min(TimeOfEntry(offset, ray.direction, capsule.radius),
                                  TimeOfEntry(offset - axis, ray.direction, capsule.radius));
    // With the part along the axis taken out, an endless tube is a circle. The speed across is not
    // scaled back to 1, so the time is still a distance along the ray.
    const double toTube = TimeOfEntry(across(offset), across(ray.direction), capsule.radius);
    const double alongTube = shareOfAxis(ray.At(toTube) - first);

    // The tube counts only between the end points; beyond them a cap is met instead. A tube that
    // is never entered gives infinity, which cannot pass both comparisons.
    const double distance = alongTube > 0.0 && alongTube < 1.0 ? toTube : toCap;
    if (std::isinf(distance) || distance > maxDistance)
        return std::nullopt;

    const btVector3 point = ray.At(distance);
    return RaycastHit{FromBullet(point), FromBullet(outward(point).normalized()),
                      static_cast<float>(distance)};
}

} // namespace

void CollisionBody::SetShape(const ColliderShape& shape) {
    // Kept until the new shape is taken, which may be the same mesh.
    const auto previousMesh = std::move(mesh);
    // Raycast chooses by mesh and rounded, so both must be empty before the new shape is taken, or
    // a box would be cast against as the last capsule.
    rounded.reset();
    object.setCollisionShape(std::visit([this](const auto& kind) { return Take(kind); }, shape));
    if (!IsSolid())
        return;

    // Catches a NaN or infinity in the position or size that the tests in Take let through.
    btVector3 min;
    btVector3 max;
    GetBounds(min, max);
    if (!IsFinite(max - min))
        object.setCollisionShape(nullptr);
}

btCollisionShape* CollisionBody::Take(const BoxShape& box) {
    // Negated so that a NaN is refused too. A box flat along one axis passes: a size of 2, 0, 2
    // becomes half sizes of 1, 0.0005, 1.
    if (!(glm::length(box.size) > 0.0f))
        return nullptr;

    object.setWorldTransform(ToBullet(box.center, box.rotation));
    auto& shape = storage.emplace<btBoxShape>(ToBullet(glm::max(glm::abs(box.size) / 2.0f, boxMargin)));
    shape.setMargin(boxMargin);
    return &shape;
}

btCollisionShape* CollisionBody::Take(const CapsuleShape& capsule) {
    const Vec3 axis = capsule.pointB - capsule.pointA;
    if (!(capsule.radius > 0.0f))
        return nullptr;

    rounded = capsule;
    // Bullet's capsule is centred on its origin and stands along y, and its height leaves out the
    // caps.
    object.setWorldTransform(ToBullet(capsule.pointA + axis / 2.0f, FromToRotation(Axis::up, axis)));
    if (axis == Vec3(0.0f))
        return &storage.emplace<btSphereShape>(capsule.radius);
    return &storage.emplace<btCapsuleShape>(capsule.radius, glm::length(axis));
}

btCollisionShape* CollisionBody::Take(const MeshShape& shape) {
    // The inverse below needs a determinant that is not 0, NaN or infinite.
    if (!shape.mesh || !std::isnormal(glm::determinant(shape.localToWorld)))
        return nullptr;

    mesh = CollisionMesh::For(*shape.mesh);
    if (!mesh)
        return nullptr;

    meshToWorld = shape.localToWorld;
    worldToMesh = glm::inverse(meshToWorld);

    // Sphere casts and overlaps go by this placement, rays by the two matrices.
    const Placement placement = Placement::FromMatrix(meshToWorld);
    object.setWorldTransform(ToBullet(placement.position, placement.rotation));
    return &storage.emplace<btScaledBvhTriangleMeshShape>(&mesh->Shape(), ToBullet(placement.scale));
}

void CollisionBody::GetBounds(btVector3& min, btVector3& max) const {
    object.getCollisionShape()->getAabb(object.getWorldTransform(), min, max);
}

std::optional<RaycastHit> CollisionBody::Raycast(const Ray& ray, float maxDistance) {
    if (mesh)
        return mesh->Raycast(ray, maxDistance, meshToWorld, worldToMesh);

    const auto precise = PreciseRay::From(ray);
    const auto stretch = precise ? StretchNear(*precise, 0.0f, maxDistance) : std::nullopt;
    if (!stretch)
        return std::nullopt;

    if (rounded)
        return RaycastCapsule(*rounded, *precise, maxDistance);

    const btVector3 from = precise->At(stretch->from);
    const btVector3 to = precise->At(stretch->to);
    btCollisionWorld::ClosestRayResultCallback result(from, to);
    btCollisionWorld::rayTestSingle(At(from), At(to), &object, object.getCollisionShape(),
                                    object.getWorldTransform(), result);
    return HitOf(result, *stretch);
}

std::optional<RaycastHit> CollisionBody::SphereCast(const PreciseRay& ray, float radius, float maxDistance) {
    const auto stretch = StretchNear(ray, radius, maxDistance);
    if (!stretch)
        return std::nullopt;

    const btSphereShape sphere(radius);
    const btVector3 from = ray.At(stretch->from);
    const btVector3 to = ray.At(stretch->to);
    btCollisionWorld::ClosestConvexResultCallback result(from, to);
    btCollisionWorld::objectQuerySingle(&sphere, At(from), At(to), &object, object.getCollisionShape(),
                                        object.getWorldTransform(), result, 0.0);

    return HitOf(result, *stretch);
}

std::optional<PreciseRay::Stretch> CollisionBody::StretchNear(const PreciseRay& ray, float radius,
                                                              float maxDistance) const {
    btVector3 min;
    btVector3 max;
    GetBounds(min, max);
    // The slack lets a cast from afar begin clear of the surface: with radius 0.5 and a side 10
    // straight ahead, it starts at 9.4.
    return ray.Through(min, max, radius + 0.1, maxDistance);
}

} // namespace Engine
