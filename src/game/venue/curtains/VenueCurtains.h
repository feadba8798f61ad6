#pragma once

#include "game/contracts/venue/ISceneIntro.h"
#include "game/contracts/view/ICameraController.h"
#include "game/venue/curtains/UILoadingText.h"

namespace Engine {
class Animator;
class Renderer;
class PostProcessVolume;
} // namespace Engine

namespace Marovane::VenueFlow {

/// Two halves of cloth and a camera rig that faces them. They outlive the scenes, and are carried to wherever
/// the next intro begins.
class VenueCurtains final : public Component, public IVenueCurtains {
public:
    static void Describe(TypeBuilder<VenueCurtains>& type);

    void Open(bool ignoreVolumeFade) override;
    void Close() override;
    void SetShowing(bool isShowing) override;
    void Warp(const Mat4& cameraWorldMatrix) override;

protected:
    void OnCreate() override;

private:
    void SetOpen(bool isOpen);

    /// From their present weights, unless a start is given.
    void FadeVolumeWeights(float target, std::optional<float> start);
    static Routine FadeVolumeWeight(Handle<PostProcessVolume> volume, float start, float target);

    Handle<Animator> animatorLight;
    Handle<Animator> animatorL;
    Handle<Animator> animatorR;
    Handle<Animator> stick;
    Handle<UILoadingText> loadingText;
    Handle<GameObject> disableGroup;
    std::string isOpenAnimBool = "isOpen";

    Handle<ICameraController> cameraController;
    Handle<Transform> cameraTransform;
    std::vector<Handle<Renderer>> renderers;
};

} // namespace Marovane::VenueFlow
