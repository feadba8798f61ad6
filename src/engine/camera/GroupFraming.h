#pragma once

#include "engine/camera/CameraStage.h"

namespace Engine {

/// Backs the camera away until the TargetGroup that it looks at fits the view: its height, or on a window taller
/// than it is wide, its width.
class GroupFraming : public CameraStage {
public:
    float fill = 0.8f;    ///< The most of the view's height, or width, that the group may take.
    float damping = 1.0f; ///< The seconds it takes to catch up.

    static void Describe(TypeBuilder<GroupFraming>& type);

    CameraStageKind Stage() const override { return CameraStageKind::Correction; }
    bool IsValid() const override { return LookAtTarget() != nullptr; }
    void MutateCameraState(CameraState& state, float deltaTime) override;

private:
    float retreat = 0.0f;
};

} // namespace Engine
