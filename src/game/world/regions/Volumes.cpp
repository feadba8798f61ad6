/*
 * Tests points against boxes and a camera's view by plain arithmetic. The boxes bring a point into
 * their own space and compare it with half their size, while the view scales it back onto the near
 * plane.
 */
#include "game/world/regions/Volumes.h"

#include "engine/graphics/Camera.h"

namespace Marovane::Loitering {
namespace {

Vec3 Flattened(Vec3 vector, bool is2D) {
    return {vector.x, is2D ? 0.0f : vector.y, vector.z};
}

bool IsWithin(Vec3 point, Vec3 halfSize) {
    return glm::all(glm::lessThanEqual(glm::abs(point), halfSize));
}

} // namespace

void CubVolume::SetPositionRotation(Vec3 position, Quat rotation) {
    origin = position;
    invRotation = glm::inverse(rotation);
}

bool CubVolume::Contains(Vec3 point) const {
    // The height is dropped after the turn, so a 2D box is endless along its own up axis, not the
    // world's.
    return IsWithin(Flattened(invRotation * (point - origin), is2D), bounds);
}

FrustVolume FrustVolume::Of(const Camera& camera, float farEndDistance, float margin) {
    const FrustumPlanes planes = FrustumPlanes::FromProjection(camera.ProjectionMatrix());
    return {.position = camera.GetTransform().Position(),
            .direction = camera.GetTransform().Forward(),
            .nearPlane = {planes.right - planes.left, planes.top - planes.bottom},
            .nearDist = planes.near,
            .farEndDistance = farEndDistance,
            .margin = margin};
}

bool FrustVolume::Contains(Vec3 point) const {
    const Vec3 offset = point - position;
    const float depth = glm::dot(offset, direction);
    if (depth < 0.0f || depth > farEndDistance)
        return false;

    const Vec3 right = glm::cross(Axis::up, direction);
    const Vec3 down = glm::cross(right, direction);
    Vec2 onNearPlane(glm::dot(offset, right), glm::dot(offset, down));
    // With `nearDist` 0.5, a point 10 deep and 4 to the side lands 0.2 from the centre. Depth 0
    // would divide by zero.
    if (depth != 0.0f)
        onNearPlane /= depth / nearDist;

    const Vec2 fromCenter = glm::abs(onNearPlane / nearPlane);
    // `nearPlane` holds full width and height, so the edge lies at 0.5; a margin of 0.1 keeps
    // points up to 0.4.
    return std::max(fromCenter.x, fromCenter.y) <= 0.5f - margin;
}

CubeVolume::CubeVolume(const Transform& transform, Vec3 origin, Vec3 size, bool is2D)
    : worldToLocal(transform.WorldToLocal()), origin(origin), size(size * 0.5f), is2D(is2D) {}

CubeVolume::CubeVolume(const Mat4& localToWorld, Vec3 origin, Vec3 size, bool is2D)
    : worldToLocal(glm::inverse(localToWorld)), origin(origin), size(size * 0.5f), is2D(is2D) {}

bool CubeVolume::Contains(Vec3 point, float* zDot) const {
    const Vec3 local = Flattened(TransformPoint(worldToLocal, point) - origin, is2D);
    // `size` is already halved, so doubling it restores the full size. A 2 by 2 by 2 box gives a
    // squared limit of 12, or about 3.46 units from its centre.
    if (zDot)
        *zDot = LengthSquared(local) > LengthSquared(Flattened(size * 2.0f, is2D)) ? 0.0f : local.z;
    return IsWithin(local, size);
}

} // namespace Marovane::Loitering
