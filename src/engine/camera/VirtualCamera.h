#pragma once

#include "engine/camera/CameraState.h"
#include "engine/scene/GameObject.h"

namespace Engine {

/// A shot that a CameraBrain may show. It starts each frame from its own transform, runs the CameraStages on
/// its object, and moves the transform to the result. With no stages it is a fixed camera.
class VirtualCamera : public Component {
public:
    /// The highest of the enabled cameras is live, even if negative; among equals, the one enabled last.
    int priority = 10;
    Handle<Transform> follow;
    Handle<Transform> lookAt;
    float fieldOfView = 40.0f; ///< Of the view's height, in degrees.

    /// On a window taller than it is wide, `fieldOfView` spans the width instead: the shot shows across what it
    /// shows from top to bottom on a wide one, and gains height, rather than closing in on its middle.
    bool spansNarrowerSide = false;

    /// On going live, begins from wherever the view is.
    bool inheritsPosition = false;

    static void Describe(TypeBuilder<VirtualCamera>& type);

    /// The enabled ones, in the order in which they were enabled.
    static std::span<VirtualCamera* const> All();

    /// As of the latest update.
    const CameraState& State() const { return state; }

    /// The vertical angle of the view on the main camera's window, in degrees.
    float VerticalFieldOfView() const;

    /// Puts it at a pose at once, and tells the stages.
    void ForceCameraPosition(Vec3 position, Quat rotation);

    /// Makes the next update skip all damping: for a target that has jumped.
    void ForgetPreviousState() { hasPreviousState = false; }

    // For the brain.
    void OnTransitionFrom(VirtualCamera* from, const CameraState* view);
    void UpdateState(float deltaTime);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void RunStages(float deltaTime);

    CameraState state;
    bool hasPreviousState = false;
    int updatedFrame = -1;
};

} // namespace Engine
