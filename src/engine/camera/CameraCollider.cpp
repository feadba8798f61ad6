/*
 * Sweeps a sphere from near the target out to the camera and pulls the camera in to where it first
 * hits.
 */
#include "engine/camera/CameraCollider.h"

namespace Engine {

void CameraCollider::Describe(TypeBuilder<CameraCollider>& type) {
    type.Field("obstacles", &CameraCollider::obstacles);
    type.Field("trackedOffset", &CameraCollider::trackedOffset);
    type.Field("radius", &CameraCollider::radius).Range(0.01f, 10.0f);
    type.Field("minimumDistance", &CameraCollider::minimumDistance);
    type.Field("damping", &CameraCollider::damping);
}

void CameraCollider::MutateCameraState(CameraState& state, float deltaTime) {
    const Vec3 target = LookAtTarget()->Position() + trackedOffset;
    const Vec3 outwards = Normalized(state.FinalPosition() - target);
    const float room = glm::distance(state.FinalPosition(), target) - minimumDistance;
    if (room <= 0.0f)
        return;

    const Ray ray{target + outwards * minimumDistance, outwards};
    const auto hit = Physics::SphereCast(ray, radius, room, obstacles, Physics::Triggers::Ignore);
    // With the camera 5 from the target, a minimum of 1 and a hit at 1.5, room is 4 and needed is
    // 2.5, which leaves the camera 2.5 from the target.
    const float needed = hit ? room - hit->distance : 0.0f;

    // The lower bound overrides damping whenever more is needed, so only the way back is gradual.
    advance = Clamp(Lerp(advance, needed, DampedShare(damping, deltaTime)), needed, room);
    state.positionCorrection -= outwards * advance;
}

} // namespace Engine
