#pragma once

#include "engine/camera/CameraStage.h"

namespace Engine {

/// Keeps the camera at an offset, in world axes, from its follow target.
class Transposer : public CameraStage {
public:
    Vec3 followOffset{0.0f, 0.0f, -10.0f};
    Vec3 damping{1.0f}; ///< The seconds it takes to catch up with the target, on each axis.

    static void Describe(TypeBuilder<Transposer>& type);

    CameraStageKind Stage() const override { return CameraStageKind::Body; }
    bool IsValid() const override { return FollowTarget() != nullptr; }
    void MutateCameraState(CameraState& state, float deltaTime) override;
    void ForceCameraPosition(Vec3 position, Quat rotation) override;

private:
    std::optional<Vec3> trackedPosition;
};

} // namespace Engine
