#pragma once

#include "engine/camera/CameraStage.h"

namespace Engine {

/// Holds the camera at one orientation, wherever it has been put.
class FixedAim : public CameraStage {
public:
    Quat rotation = noRotation;

    static void Describe(TypeBuilder<FixedAim>& type) { type.Field("rotation", &FixedAim::rotation); }

    CameraStageKind Stage() const override { return CameraStageKind::Aim; }
    void MutateCameraState(CameraState& state, float) override { state.rawOrientation = rotation; }
};

} // namespace Engine
