/*
 * Mixes two shots, taking the angles axis by axis instead of interpolating the quaternions.
 */
#include "engine/camera/CameraState.h"

namespace Engine {

CameraState CameraState::Blend(const CameraState& from, const CameraState& to, float share) {
    const Vec3 fromAngles = ToEuler(from.rawOrientation);
    const Vec3 toAngles = ToEuler(to.rawOrientation);
    Vec3 angles{0.0f};
    for (int axis = 0; axis < 3; ++axis)
        angles[axis] = LerpAngle(fromAngles[axis], toAngles[axis], share);

    // Raw position and correction are mixed by the same share, so the final position is the same
    // mix of both final positions.
    return {.rawPosition = Lerp(from.rawPosition, to.rawPosition, share),
            .rawOrientation = FromEuler(angles),
            .positionCorrection = Lerp(from.positionCorrection, to.positionCorrection, share),
            .fieldOfView = Lerp(from.fieldOfView, to.fieldOfView, share)};
}

} // namespace Engine
