/*
 * Aims from the corrected position and closes the gap to the wanted aim by a damped share.
 */
#include "engine/camera/Composer.h"

namespace Engine {

void Composer::Describe(TypeBuilder<Composer>& type) {
    type.Field("trackedOffset", &Composer::trackedOffset);
    type.Field("damping", &Composer::damping);
    type.Field("screenY", &Composer::screenY).Range(0.0f, 1.0f);
}

void Composer::MutateCameraState(CameraState& state, float deltaTime) {
    const Vec3 sight = Normalized(LookAtTarget()->Position() + trackedOffset - state.FinalPosition());
    // A target at the camera's own position gives no direction, so the earlier aim stays.
    if (sight == Vec3(0.0f))
        return;

    const float halfHeight = std::tan(state.fieldOfView * degreesToRadians / 2.0f);
    // At a 90 degree field of view, a screenY of 0.75 gives about 26.6 degrees, and 0.5 gives
    // none.
    const float dip = std::atan((2.0f * screenY - 1.0f) * halfHeight) * radiansToDegrees;

    CameraState aimed = state;
    aimed.rawOrientation = LookRotation(sight) * AngleAxis(dip, Axis::right);
    state.rawOrientation = CameraState::Blend(state, aimed, DampedShare(damping, deltaTime)).rawOrientation;
}

} // namespace Engine
