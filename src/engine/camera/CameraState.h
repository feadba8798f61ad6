#pragma once

#include "engine/base/Rotation.h"

namespace Engine {

/// One shot. The raw pose is carried from frame to frame; the correction is worked out anew each time.
struct CameraState {
    Vec3 rawPosition{0.0f};
    Quat rawOrientation = noRotation;
    Vec3 positionCorrection{0.0f};
    float fieldOfView = 40.0f; ///< Vertical, in degrees.

    Vec3 FinalPosition() const { return rawPosition + positionCorrection; }
    Quat FinalOrientation() const { return rawOrientation; }

    /// Turns about the vertical and tilts, so that the horizon stays level on the way.
    static CameraState Blend(const CameraState& from, const CameraState& to, float share);
};

} // namespace Engine
