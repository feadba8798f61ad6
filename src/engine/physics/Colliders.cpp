/*
 * Turns the fields of four kinds of collider, given in their object's space, into world shapes for
 * a CollisionBody. WorldShape works from the transform as it stands at the call. The setters end
 * in Reshape, because a new size or mesh leaves the transform's version as it was, and the old
 * body would otherwise stay in use.
 */
#include "engine/physics/Colliders.h"

namespace Engine {

void BoxCollider::Describe(TypeBuilder<BoxCollider>& type) {
    type.Base<Collider>();
    type.Field("center", &BoxCollider::center);
    type.Field("size", &BoxCollider::size);
}

void BoxCollider::SetShape(const Vec3& newCenter, const Vec3& newSize) {
    center = newCenter;
    size = newSize;
    Reshape();
}

// A mirrored object has a negative scale, and the absolute value keeps the size positive: 2 under
// a scale of -3 gives 6.
ColliderShape BoxCollider::WorldShape() const {
    const Transform& transform = GetTransform();
    return BoxShape{transform.TransformPoint(center), transform.Rotation(),
                    glm::abs(size * transform.LossyScale())};
}

void SphereCollider::Describe(TypeBuilder<SphereCollider>& type) {
    type.Base<Collider>();
    type.Field("center", &SphereCollider::center);
    type.Field("radius", &SphereCollider::radius);
}

void SphereCollider::SetShape(const Vec3& newCenter, float newRadius) {
    center = newCenter;
    radius = newRadius;
    Reshape();
}

ColliderShape SphereCollider::WorldShape() const {
    const Vec3 scale = glm::abs(GetTransform().LossyScale());
    const Vec3 middle = GetTransform().TransformPoint(center);
    return CapsuleShape{middle, middle, radius * std::max({scale.x, scale.y, scale.z})};
}

void CapsuleCollider::Describe(TypeBuilder<CapsuleCollider>& type) {
    type.Base<Collider>();
    type.Field("center", &CapsuleCollider::center);
    type.Field("radius", &CapsuleCollider::radius);
    type.Field("height", &CapsuleCollider::height);
}

void CapsuleCollider::SetShape(const Vec3& newCenter, float newRadius, float newHeight) {
    center = newCenter;
    radius = newRadius;
    height = newHeight;
    Reshape();
}

ColliderShape CapsuleCollider::WorldShape() const {
    const Transform& transform = GetTransform();
    const Vec3 scale = glm::abs(transform.LossyScale());
    const float worldRadius = radius * std::max(scale.x, scale.z);

    const Vec3 middle = transform.TransformPoint(center);
    // How far each end point lies from the middle: half the height, less the cap. With radius 0.5,
    // height 2 and a scale of 3 along y alone, that is 3 - 0.5 = 2.5. A height below the diameter
    // gives 0, and so a sphere.
    const Vec3 toCap =
        transform.Rotation() * Axis::up * std::max(0.0f, height * scale.y / 2.0f - worldRadius);
    return CapsuleShape{middle - toCap, middle + toCap, worldRadius};
}

void MeshCollider::Describe(TypeBuilder<MeshCollider>& type) {
    type.Base<Collider>();
    type.Field("mesh", &MeshCollider::mesh);
}

void MeshCollider::SetSharedMesh(Ref<Mesh> value) {
    mesh = std::move(value);
    Reshape();
}

ColliderShape MeshCollider::WorldShape() const {
    return MeshShape{mesh, GetTransform().LocalToWorld()};
}

} // namespace Engine
