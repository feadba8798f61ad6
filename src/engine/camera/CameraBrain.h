#pragma once

#include "engine/camera/CameraBlend.h"
#include "engine/camera/VirtualCamera.h"

namespace Engine {

/// Moves its object, and sets the field of view of the first Camera on it or below it, to show the live
/// VirtualCamera, after the late updates. It cuts to the first, blends to each later one, and holds still
/// while there is none. A shot that comes after it has held still for longer than the blend would take cuts in
/// too: the picture stood still meanwhile, usually under a screen or a fade, and a blend from where it stood would
/// sweep across all that lies between, as from the far end of a boat's crossing. Objects between it and the camera
/// may add offsets of their own, such as a shake.
class CameraBrain : public Component {
public:
    CameraBlend defaultBlend;
    Ref<CameraBlendTable> customBlends;

    static void Describe(TypeBuilder<CameraBrain>& type);

    VirtualCamera* LiveCamera() const { return live.Get(); }
    bool IsBlending() const { return share < 1.0f; }

    /// The blended shot.
    const CameraState& CurrentState() const { return state; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Update();
    void SwitchTo(VirtualCamera& next);

    CameraState state;
    Handle<VirtualCamera> live;
    std::optional<std::string> lastLiveName; ///< Outlasts the camera, for the blend that follows it.
    float heldSeconds = 0.0f;                ///< Since a shot was last live.

    // The blend's start follows the outgoing camera for as long as that stays enabled.
    Handle<VirtualCamera> outgoing;
    CameraState outgoingState;
    CameraBlend blend;
    float blendSeconds = 0.0f;
    float share = 1.0f;
};

} // namespace Engine
