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

    /// On a window taller than it is wide, the lens widens until it shows across what the same window turned on
    /// its side would show across, up to the width of a 16 : 9 one, and gains height: what the shot frames on a
    /// wide window is shown whole upright too, with sky and ground about it. A wide window's lens is as written.
    bool keepsWideFrame = false;

    /// On going live, begins from wherever the view is.
    bool inheritsPosition = false;

    /// While it is live, a see-through on the brain that fades what comes near the lens fades it this far from the
    /// lens, where it would reach less far: for a low shot that people walk up to its target through, who would fill
    /// the bottom of the picture. 0 leaves the see-through as it is.
    float fadesWithin = 0.0f;

    static void Describe(TypeBuilder<VirtualCamera>& type);

    /// The enabled ones, in the order in which they were enabled.
    static std::span<VirtualCamera* const> All();

    /// As of the latest update.
    const CameraState& State() const { return state; }

    /// The vertical angle of the view on the main camera's window, in degrees.
    float VerticalFieldOfView() const;

    /// The angle, in degrees, that the narrower side of the shot's frame spans on the main camera's window: the
    /// height of a wide window's view, or the width of an upright one's, or `fieldOfView` where the lens keeps the
    /// wide frame, which shows whole within it. What fits that angle is in view from where the shot stands.
    float FramedAngle() const;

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
