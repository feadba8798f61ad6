/*
 * Eases a remembered point towards the follow target, axis by axis, and puts the camera at that
 * point plus the offset.
 */
#include "engine/camera/Transposer.h"

namespace Engine {

void Transposer::Describe(TypeBuilder<Transposer>& type) {
    type.Field("followOffset", &Transposer::followOffset);
    type.Field("damping", &Transposer::damping);
}

void Transposer::MutateCameraState(CameraState& state, float deltaTime) {
    const Vec3 target = FollowTarget()->Position();
    // With nothing remembered, it starts on the target itself.
    Vec3 tracked = trackedPosition.value_or(target);
    for (int axis = 0; axis < 3; ++axis)
        tracked[axis] = Lerp(tracked[axis], target[axis], DampedShare(damping[axis], deltaTime));

    trackedPosition = tracked;
    state.rawPosition = tracked + followOffset;
}

void Transposer::ForceCameraPosition(Vec3 position, Quat) {
    // Takes the offset off again, so easing resumes from the forced position.
    trackedPosition = position - followOffset;
}

} // namespace Engine
