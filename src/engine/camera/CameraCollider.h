#pragma once

#include "engine/camera/CameraStage.h"
#include "engine/physics/Physics.h"

namespace Engine {

/// Brings the camera in front of whatever stands between it and its look-at target: at once on the way in,
/// and gently on the way back. Triggers are seen through.
class CameraCollider : public CameraStage {
public:
    LayerMask obstacles = Physics::defaultRaycastLayers;
    Vec3 trackedOffset{0.0f};     ///< From the target, in world axes.
    float radius = 0.4f;          ///< The room that the camera keeps around itself.
    float minimumDistance = 1.0f; ///< Nothing nearer than this to the target is an obstacle.
    float damping = 1.0f;         ///< The seconds it takes to go back.

    static void Describe(TypeBuilder<CameraCollider>& type);

    CameraStageKind Stage() const override { return CameraStageKind::Correction; }
    bool IsValid() const override { return LookAtTarget() != nullptr; }
    void MutateCameraState(CameraState& state, float deltaTime) override;

private:
    float advance = 0.0f;
};

} // namespace Engine
