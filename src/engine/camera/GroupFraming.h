#pragma once

#include "engine/camera/CameraStage.h"

#include <limits>

namespace Engine {

/// Backs the camera away until the TargetGroup that it looks at fits the view: its height, or on a window taller
/// than it is wide, its width, unless the lens keeps the wide frame there, which the group fits as it does on a wide
/// window (`VirtualCamera::FramedAngle`).
class GroupFraming : public CameraStage {
public:
    float fill = 0.8f;    ///< The most of that angle that the group may take.
    float damping = 1.0f; ///< The seconds it takes to catch up.
    /// The furthest it backs away, so that a group spread wide shows its middle rather than the scenery's edge.
    float maxRetreat = std::numeric_limits<float>::infinity();

    static void Describe(TypeBuilder<GroupFraming>& type);

    CameraStageKind Stage() const override { return CameraStageKind::Correction; }
    bool IsValid() const override { return LookAtTarget() != nullptr; }
    void MutateCameraState(CameraState& state, float deltaTime) override;

private:
    float retreat = 0.0f;
};

} // namespace Engine
