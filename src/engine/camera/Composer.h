#pragma once

#include "engine/camera/CameraStage.h"

namespace Engine {

/// Turns the camera to its look-at target.
class Composer : public CameraStage {
public:
    Vec3 trackedOffset{0.0f}; ///< From the target, in world axes.
    float damping = 0.0f;     ///< The seconds it takes to catch up.

    /// Where in the view the target is kept, from 0 at the bottom to 1 at the top.
    float screenY = 0.5f;

    static void Describe(TypeBuilder<Composer>& type);

    CameraStageKind Stage() const override { return CameraStageKind::Aim; }
    bool IsValid() const override { return LookAtTarget() != nullptr; }
    void MutateCameraState(CameraState& state, float deltaTime) override;
};

} // namespace Engine
