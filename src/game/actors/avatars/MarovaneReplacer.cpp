/*
 * Dresses a worn body with the painter's things and undoes it again. SpecialMarovaneReplacer
 * passes each call to ReplacerController, which moves the brush, hides the painter's own parts,
 * adds a backpack and sets the layer, and to SSAOController, which switches one renderer feature.
 * The handle to the worn body is the shared state: while it is set, a body counts as worn and a
 * reset has something to undo. OnCreate must run before the first swap, because it records where
 * the brush belongs, and a reset must come before the worn body is destroyed.
 */
#include "game/actors/avatars/MarovaneReplacer.h"

#include "engine/base/EnumNames.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/data/TypeBuilder.h"

namespace Marovane::Actors {
namespace {

// Written as a number here, while SSAOController::Validate looks the layer up by the name "Actor".
// Both have to mean the same layer, or the feature's mask would miss the worn body.
constexpr int actorLayer = 6;

// Where the brush lies in a worn body's left hand.
constexpr Vec3 brushInHandPosition{-0.026f, -0.023f, 0.009f};
constexpr Vec3 brushInHandAngles{42.0f, 225.0f, 278.0f};

} // namespace

void MarovaneModel::Describe(TypeBuilder<MarovaneModel>& type) {
    type.Field("backPack", &MarovaneModel::backPack);
    type.Field("bottom", &MarovaneModel::bottom);
    type.Field("hatHair", &MarovaneModel::hatHair);
    type.Field("head", &MarovaneModel::head);
    type.Field("rig", &MarovaneModel::rig);
    type.Field("top", &MarovaneModel::top);
    type.Field("animator", &MarovaneModel::animator);
}

// A missing animator gives two errors, since its avatar cannot be read either. Nothing is stopped
// by an error: the other methods check the handles again.
void MarovaneModel::Validate() const {
    const std::pair<bool, const char*> fields[] = {
        {static_cast<bool>(backPack), "_backPack"}, {static_cast<bool>(bottom), "_bottom"},
        {static_cast<bool>(hatHair), "_hatHair"},   {static_cast<bool>(head), "_head"},
        {static_cast<bool>(rig), "_rig"},           {static_cast<bool>(top), "_top"},
        {static_cast<bool>(animator), "_animator"}, {animator && animator->GetAvatar(), "_avatar"},
    };
    for (const auto& [isSet, name] : fields) {
        if (!isSet)
            Log::Error("{} is missing", name);
    }
}

// The animator is left out on purpose of the list: only objects are switched, and missing ones are
// skipped.
void MarovaneModel::SetShown(bool shown) const {
    for (const Handle<GameObject>* part : {&bottom, &hatHair, &head, &rig, &top, &backPack}) {
        if (*part)
            (*part)->SetActive(shown);
    }
}

void BristleBrushModel::Describe(TypeBuilder<BristleBrushModel>& type) {
    type.Field("bristleBrush", &BristleBrushModel::bristleBrush);
}

// Looks in three places in order: the brush already given, one below the replacer, then any in the
// loaded scenes, switched-off ones included. The pose is recorded at this moment, so this has to
// run before the brush is first moved; otherwise the hand would be stored as its home.
void BristleBrushModel::SetSerializeField(const GameObject& near) {
    if (!bristleBrush)
        bristleBrush = near.FindDescendant(objectName);
    if (!bristleBrush)
        bristleBrush = Scenes::FindObject(objectName, Inactive::Include);
    if (!bristleBrush)
        return;

    const Transform& brush = bristleBrush->GetTransform();
    initialParent = brush.Parent();
    initialPosition = brush.LocalPosition();
    initialRotation = brush.LocalRotation();
}

void BristleBrushModel::ReplaceBrushParent(Transform& parent) {
    if (!bristleBrush)
        return;

    // The local pose carried over by the new parent does not matter, as both parts of it are set
    // next.
    bristleBrush->SetParent(&parent.Owner(), Keep::Local);
    bristleBrush->GetTransform().SetLocalEulerAngles(brushInHandAngles);
    bristleBrush->GetTransform().SetLocalPosition(brushInHandPosition);
}

// A brush that had no parent goes back to the top of the scene. The local pose is set after the
// parent, because it is measured from that parent.
void BristleBrushModel::ResetBrushParent() {
    if (!bristleBrush)
        return;

    bristleBrush->SetParent(initialParent ? &initialParent->Owner() : nullptr, Keep::Local);
    bristleBrush->GetTransform().SetLocalPosition(initialPosition);
    bristleBrush->GetTransform().SetLocalRotation(initialRotation);
}

void BackPackModel::Describe(TypeBuilder<BackPackModel>& type) {
    type.Field("backPackForVRMPrefab", &BackPackModel::backPackForVRMPrefab);
}

void BackPackModel::Validate() const {
    if (!backPackForVRMPrefab)
        Log::Error("_backPackForVRMPrefab is missing");
}

GameObject* BackPackModel::SetBackpack(Animator& model) const {
    Transform* chest = model.BoneTransform(HumanBone::Chest);
    Transform* neck = model.BoneTransform(HumanBone::Neck);
    if (!chest) {
        Log::Info("Chest Bone is null. SetBackpack is not executed");
        return nullptr;
    }
    if (!neck) {
        Log::Info("Neck Bone is null. SetBackpack is not executed");
        return nullptr;
    }
    // No message here: Validate has already reported the missing template.
    if (!backPackForVRMPrefab)
        return nullptr;

    GameObject& backpack = backPackForVRMPrefab->Instantiate({.position = neck->Position()});
    // Position and parent come from different bones, so the world pose is kept: with the neck at
    // height 1.4 and the chest at 1.2, the backpack stays at 1.4 while it follows the chest.
    // Clearing the angles then lines it up with the chest without shifting its origin.
    backpack.SetParent(&chest->Owner(), Keep::World);
    backpack.GetTransform().SetLocalEulerAngles(Vec3(0.0f));
    return &backpack;
}

void ReplacerController::Describe(TypeBuilder<ReplacerController>& type) {
    type.Field("marovaneModel", &ReplacerController::marovaneModel);
    type.Field("bristleBrushModel", &ReplacerController::bristleBrushModel);
    type.Field("backPackModel", &ReplacerController::backPackModel);
}

void ReplacerController::Initialize(const GameObject& replacer) {
    marovaneModel.Validate();
    backPackModel.Validate();
    bristleBrushModel.SetSerializeField(replacer);
}

// Starts with a reset, so a second body may be put on without one in between: the brush goes home
// and the old backpack is destroyed first. The message about the hand appears only if there is a
// brush that should have moved.
void ReplacerController::ReplaceMarovane(GameObject& vrm, Animator& skeleton, bool showBackPack,
                                         bool moveBrush) {
    ResetMarovane();
    Transform* hand = skeleton.BoneTransform(HumanBone::LeftHand);
    if (moveBrush && hand)
        bristleBrushModel.ReplaceBrushParent(*hand);
    else if (moveBrush && bristleBrushModel.IsExistBrush())
        Log::Info("Left Hand Bone is null. The brush stays out of '{}'", vrm.Name());

    marovaneModel.HideModel();
    if (showBackPack)
        backpack = backPackModel.SetBackpack(skeleton);
    vrmGameObject = &vrm;
    SetActorLayers(vrm);
}

// Does nothing unless a body is worn, so the painter's parts are not switched on at a time when
// something else may have hidden them. Clearing the handle makes a second call harmless.
void ReplacerController::ResetMarovane() {
    if (!vrmGameObject)
        return;

    bristleBrushModel.ResetBrushParent();
    if (backpack)
        backpack->Destroy();
    vrmGameObject = nullptr;
    marovaneModel.ShowModel();
}

void ReplacerController::SetActorLayers(GameObject& vrm) {
    // Switched-off objects are visited too, so a part that is shown later is already on the right
    // layer.
    vrm.Visit([](GameObject& object) { object.SetLayer(actorLayer); }, Inactive::Include);
}

void SSAOController::Describe(TypeBuilder<SSAOController>& type) {
    type.Field("sceneRendererHigh", &SSAOController::sceneRendererHigh);
    type.Field("ssaoDisabled", &SSAOController::ssaoDisabled);
}

// The check comes first: switching the feature off before it would hide that it was authored as
// on.
void SSAOController::Initialize() const {
    Validate();
    SetActorsExempt(false);
}

// A missing reference ends the check, as there is nothing to read. The later faults are
// independent, so one run reports them together.
void SSAOController::Validate() const {
    if (!sceneRendererHigh) {
        Log::Error("_sceneRendererHigh is missing");
        return;
    }
    if (!ssaoDisabled) {
        Log::Error("_ssaoDisabled is missing");
        return;
    }

    const RenderObjectsFeature& feature = *ssaoDisabled;
    if (feature.Name() != RenderObjectName)
        Log::Error("RenderObjects name is not [{}]. current name is {}", RenderObjectName, feature.Name());
    if (const int actor = Layers::Find("Actor"); actor < 0 || feature.layerMask != LayerMask::Only(actor))
        Log::Error("LayerMask setting is incorrect [{}]", feature.layerMask.bits);
    if (!feature.overrideStencilState)
        Log::Error("overrideStencilState must be enabled");
    // A reference of 4 is reported, 5 passes.
    if (feature.stencilReference <= 4)
        Log::Error("stencilReference must be 5 or higher. current value is {}", feature.stencilReference);
    if (feature.stencilCompareFunction != CompareFunction::GreaterEqual)
        Log::Error("stencilCompareFunction must be GreaterEqual. Current Value is {}",
                   EnumName(feature.stencilCompareFunction));
    if (feature.IsActive())
        Log::Error("RenderObjects must be disabled by default");
}

// The feature belongs to the renderer and not to this object, so its state would outlast the
// figure. That is why the component switches it off when it is destroyed.
void SSAOController::SetActorsExempt(bool isExempt) const {
    if (ssaoDisabled)
        ssaoDisabled->SetActive(isExempt);
}

void SpecialMarovaneReplacer::Describe(TypeBuilder<SpecialMarovaneReplacer>& type) {
    type.Field("replaceController", &SpecialMarovaneReplacer::replaceController);
    type.Field("ssaoController", &SpecialMarovaneReplacer::ssaoController);
    type.Method("ResetMarovane", &SpecialMarovaneReplacer::ResetMarovane);
}

void SpecialMarovaneReplacer::OnCreate() {
    replaceController.Initialize(Owner());
    ssaoController.Initialize();
}

void SpecialMarovaneReplacer::ResetMarovane() {
    // Asked before the reset, which clears the handle that this reads. Without a worn body neither
    // the parts nor the occlusion are touched.
    if (!replaceController.IsReplaceble())
        return;

    replaceController.ResetMarovane();
    ssaoController.ResetMarovane();
}

} // namespace Marovane::Actors
