#pragma once

#include "engine/animation/Animator.h"
#include "engine/graphics/pipeline/RendererConfig.h"
#include "engine/scene/Template.h"

// What of our own painter a worn body takes on: the backpack, the brush in the left hand, the actors' layer.
// The skeleton goes to the painter's animator through AvatarAnimator, and the materials through Converter.
namespace Marovane::Actors {

/// The parts of our own painter that a worn body hides, and the animator that keeps moving it.
struct MarovaneModel {
    Handle<GameObject> backPack;
    Handle<GameObject> bottom;
    Handle<GameObject> hatHair;
    Handle<GameObject> head;
    Handle<GameObject> rig;
    Handle<GameObject> top;
    Handle<Animator> animator;

    static void Describe(TypeBuilder<MarovaneModel>& type);

    /// One error for each part that is missing.
    void Validate() const;

    void ShowModel() const { SetShown(true); }
    void HideModel() const { SetShown(false); }

private:
    void SetShown(bool shown) const;
};

/// The painter's brush, which goes into the worn body's left hand and back.
struct BristleBrushModel {
    static constexpr std::string_view objectName = "item_bristleBrush";

    Handle<GameObject> bristleBrush; ///< Found by its name in the loaded scenes, unless given.

    static void Describe(TypeBuilder<BristleBrushModel>& type);

    void SetSerializeField(const GameObject& near);
    bool IsExistBrush() const { return static_cast<bool>(bristleBrush); }

    void ReplaceBrushParent(Transform& parent);
    void ResetBrushParent();

private:
    Handle<Transform> initialParent;
    Vec3 initialPosition{0.0f};
    Quat initialRotation = noRotation;
};

/// Our backpack, made anew for each worn body: at its neck, hung from its chest.
struct BackPackModel {
    Ref<Template> backPackForVRMPrefab;

    static void Describe(TypeBuilder<BackPackModel>& type);

    void Validate() const;

    /// None, and one message that says why, when the body lacks either bone.
    GameObject* SetBackpack(Animator& model) const;
};

/// Puts what is ours on a worn body, and takes it off again.
class ReplacerController {
public:
    MarovaneModel marovaneModel;
    BristleBrushModel bristleBrushModel;
    BackPackModel backPackModel;

    static void Describe(TypeBuilder<ReplacerController>& type);

    void Initialize(const GameObject& replacer);
    bool IsReplaceble() const { return static_cast<bool>(vrmGameObject); }

    /// `vrm` is the worn body, and `skeleton` the animator that names its bones. The brush goes into the left
    /// hand only when asked: our own figurines, the guest's among them, hold it as the painter does already.
    void ReplaceMarovane(GameObject& vrm, Animator& skeleton, bool showBackPack, bool moveBrush = true);
    void ResetMarovane();

private:
    static void SetActorLayers(GameObject& vrm);

    Handle<GameObject> vrmGameObject;
    Handle<GameObject> backpack;
};

/// Keeps the ambient occlusion off the actors while a body is worn, which is not made for it: through a feature
/// of the town's renderer that marks the actors' pixels, so that the occlusion passes them by.
class SSAOController {
public:
    static constexpr std::string_view RenderObjectName = "SSAO Disabled";

    Ref<RendererConfig> sceneRendererHigh;
    Ref<RenderObjectsFeature> ssaoDisabled; ///< One of the renderer's features, off as authored.

    static void Describe(TypeBuilder<SSAOController>& type);

    /// Checks the authoring, one error for each fault, and gives the actors their occlusion.
    void Initialize() const;
    void Validate() const;

    void EnableSSAO() const { SetActorsExempt(false); }
    void DisableSSAO() const { SetActorsExempt(true); }
    void ReplaceMarovane() const { SetActorsExempt(true); }
    void ResetMarovane() const { SetActorsExempt(false); }
    void Destroy() const { SetActorsExempt(false); }

private:
    void SetActorsExempt(bool isExempt) const;
};

/// On our painter's figure, for the bodies that it can wear instead: those of PrefabAvatar and VRoidAvatar.
class SpecialMarovaneReplacer final : public Component {
public:
    static void Describe(TypeBuilder<SpecialMarovaneReplacer>& type);

    void ReplaceMarovane(GameObject& vrm, Animator& skeleton, bool showBackPack, bool moveBrush = true) {
        replaceController.ReplaceMarovane(vrm, skeleton, showBackPack, moveBrush);
        ssaoController.ReplaceMarovane();
    }

    /// Only while a body is worn.
    void ResetMarovane();

    bool IsReplaceble() const { return replaceController.IsReplaceble(); }

private:
    void OnCreate() override;
    void OnDestroy() override { ssaoController.Destroy(); }

    ReplacerController replaceController;
    SSAOController ssaoController;
};

} // namespace Marovane::Actors
