#pragma once

#include "engine/camera/VirtualCamera.h"

namespace Engine {

/// The order in which stages run.
enum class CameraStageKind {
    Body,       ///< Places the camera.
    Correction, ///< Moves it aside for this frame only.
    Aim,        ///< Turns it.
};

/// A component beside a VirtualCamera that does one part of working out its shot.
class CameraStage : public Component {
public:
    virtual CameraStageKind Stage() const = 0;

    /// A stage that is disabled or not valid is passed over.
    virtual bool IsValid() const { return true; }

    /// A negative time means that there is no earlier frame to carry on from: go straight there.
    virtual void MutateCameraState(CameraState& state, float deltaTime) = 0;

    /// The camera is going live. `from` is null when no other was.
    virtual void OnTransitionFromCamera([[maybe_unused]] VirtualCamera* from) {}

    /// The camera has been put at this pose, and should carry on from there.
    virtual void ForceCameraPosition([[maybe_unused]] Vec3 position, [[maybe_unused]] Quat rotation) {}

protected:
    VirtualCamera& GetVirtualCamera() const { return Owner().RequireComponent<VirtualCamera>(); }
    Transform* FollowTarget() const { return GetVirtualCamera().follow.Get(); }
    Transform* LookAtTarget() const { return GetVirtualCamera().lookAt.Get(); }

    /// The share of a gap to close now, so that a hundredth of it is left after `damping` seconds.
    static float DampedShare(float damping, float deltaTime) {
        return damping <= 0.0f || deltaTime < 0.0f ? 1.0f : 1.0f - std::pow(0.01f, deltaTime / damping);
    }
};

} // namespace Engine
