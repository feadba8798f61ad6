/*
 * Stores placement relative to the parent and works out the world values only when asked. The
 * local setters mark the transform and everything below it as stale, and the first query
 * afterwards runs Refresh, which brings the parents up to date on its way. World setters convert
 * their argument into the parent's space and end in the local setters.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/GameObject.h"

namespace Engine {
namespace {

Vec3 Reciprocal(Vec3 scale) {
    // An axis scaled to nothing gives 0 in place of infinity: (2, 0, 4) becomes (0.5, 0, 0.25).
    const auto invert = [](float value) { return std::abs(value) < 1e-12f ? 0.0f : 1.0f / value; };
    return {invert(scale.x), invert(scale.y), invert(scale.z)};
}

} // namespace

Transform* Transform::Parent() const {
    const GameObject* parent = Owner().Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

void Transform::SetLocalPosition(Vec3 position) {
    if (std::exchange(localPosition, position) != position)
        MarkMoved();
}

void Transform::SetLocalRotation(Quat rotation) {
    if (localRotation == rotation)
        return;

    // Normalised because the inverse is taken as the conjugate elsewhere, which holds only for
    // unit quaternions.
    localRotation = glm::normalize(rotation);
    MarkMoved();
}

void Transform::SetLocalScale(Vec3 scale) {
    if (std::exchange(localScale, scale) != scale)
        MarkMoved();
}

void Transform::SetLocalPlacement(const Placement& placement) {
    SetLocalPosition(placement.position);
    SetLocalRotation(placement.rotation);
    SetLocalScale(placement.scale);
}

Quat Transform::Rotation() const {
    Refresh();
    return worldRotation;
}

Vec3 Transform::LossyScale() const {
    // Undoing the rotation leaves the scale on the diagonal: a local 3 under an unturned parent of
    // scale 2 gives 6.
    const Mat3 unturned = glm::mat3_cast(glm::conjugate(Rotation())) * Mat3(LocalToWorld());
    return {unturned[0].x, unturned[1].y, unturned[2].z};
}

void Transform::SetPosition(Vec3 position) {
    const Transform* parent = Parent();
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    const Transform* parent = Parent();
    SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

void Transform::SetPositionAndRotation(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void Transform::SetLossyScale(Vec3 scale) {
    // With the local scale at 1, LossyScale reports the parents' share alone. To reach 6 under a
    // parent of scale 2, the local scale becomes 6 * 0.5 = 3.
    SetLocalScale(Vec3(1.0f));
    SetLocalScale(scale * Reciprocal(LossyScale()));
}

const Mat4& Transform::LocalToWorld() const {
    Refresh();
    return localToWorld;
}

Mat4 Transform::WorldToLocal() const {
    // Undoes translation, then rotation, then scale, the reverse of the order in which they are
    // applied. The parents' inverse has to act first, so it stands on the right.
    const Mat4 undo = glm::scale(Mat4(1.0f), Reciprocal(localScale)) *
                      glm::translate(glm::mat4_cast(glm::conjugate(localRotation)), -localPosition);
    const Transform* parent = Parent();
    return parent ? undo * parent->WorldToLocal() : undo;
}

std::uint32_t Transform::Version() const {
    Refresh();
    return version;
}

void Transform::Read(const DataNode& node, DataReader& reader) {
    Component::Read(node, reader);
    // The fields are written directly, not through the setters, so the cached world values must be
    // marked stale here.
    MarkMoved();
}

void Transform::Describe(TypeBuilder<Transform>& type) {
    type.Field("localPosition", &Transform::localPosition);
    type.Field("localRotation", &Transform::localRotation);
    type.Field("localScale", &Transform::localScale);
}

void Transform::MarkMoved() {
    // Can stop early because everything below a stale transform is stale already. Refresh keeps
    // this true by refreshing the parent along with the child.
    if (std::exchange(isStale, true))
        return;
    for (const GameObject* child : Owner().Children())
        child->GetTransform().MarkMoved();
}

void Transform::Refresh() const {
    if (!std::exchange(isStale, false))
        return;

    localToWorld = Placement{localPosition, localRotation, localScale}.ToMatrix();
    worldRotation = localRotation;
    if (const Transform* parent = Parent()) {
        // This call refreshes the parent, which is why its worldRotation can be read directly on
        // the next line.
        localToWorld = parent->LocalToWorld() * localToWorld;
        worldRotation = parent->worldRotation * localRotation;
    }
    // Several moves between two queries count as one step. After 4294967295 the sum wraps to 0 and
    // is raised to 1.
    version = std::max(version + 1, 1u);
}

} // namespace Engine
