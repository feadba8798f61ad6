/*
 * Swaps the body that the player's figure wears, with the old one left in place until the
 * selection commits. SwappableAvatar registers the bodies; MakeActive starts a coroutine and hands
 * back an AvatarLoadInstruction, through which progress, readiness, failure, commit and
 * cancellation pass. A body says that it is ready, waits for the commit, checks for cancellation
 * and then changes the scene. PrefabAvatar and VRoidAvatar split the new skeleton from its body,
 * give its avatar to the painter's AvatarAnimator and let SpecialMarovaneReplacer add the
 * painter's things. These must come off again before the old body is destroyed.
 */
#include "game/actors/avatars/CharacterAvatars.h"

#include "engine/base/EnumNames.h"
#include "engine/graphics/pipeline/AmbientOcclusion.h"
#include "framework/platform/vroid/VRoid.h"
#include "framework/services/localization/Localizer.h"
#include "game/actors/avatars/MarovaneReplacer.h"
#include "game/saving/options/PlayerOptions.h"

namespace Marovane::Actors {

using Tolvex::Platform::VRoid;

void CharacterAvatar::Describe(TypeBuilder<CharacterAvatar>& type) {
    type.Field("avatar", &CharacterAvatar::avatar);
}

// The coroutine and the caller share one instruction. The caller gets it without waiting for the
// load, so a failure can only be told through the instruction, not by what is returned here.
std::shared_ptr<AvatarLoadInstruction> CharacterAvatar::MakeActive(std::shared_ptr<IBlackboard> blackboard) {
    auto instruction = std::make_shared<AvatarLoadInstruction>();
    StartCoroutine(LoadAndMakeActive(std::move(blackboard), instruction));
    return instruction;
}

// The pointer is taken by value because the coroutine outlives the call that made it; a reference
// could dangle after the first wait. The loop asks only for the commit, so callers have to check
// IsCancelled once this returns.
Routine CharacterAvatar::FinishAndAwaitCommit(std::shared_ptr<AvatarLoadInstruction> load) {
    load->SetProgress(1);
    load->Finish();
    while (!load->IsCommited())
        co_await NextFrame{};
}

// --- Our own painter -----------------------------------------------------------------------------------------

void LODAvatar::Describe(TypeBuilder<LODAvatar>& type) {
    type.Base<CharacterAvatar>();
    type.Field("modelPieces", &LODAvatar::modelPieces);
}

void LODAvatar::OnCreate() {
    animator = Owner().GetComponent<AvatarAnimator>();
}

Routine LODAvatar::LoadAndMakeActive(std::shared_ptr<IBlackboard>,
                                     std::shared_ptr<AvatarLoadInstruction> load) {
    co_await FinishAndAwaitCommit(load);
    // A cancelled load ends before any piece is switched on.
    if (load->IsCancelled())
        co_return;
    Log::Info("Activate {}", Owner().Name());
    for (const Handle<GameObject>& piece : modelPieces)
        if (piece)
            piece->SetActive(true);
    // Unlike in the other two bodies, the animator is looked up on the same object and may be
    // missing.
    if (animator)
        animator->ResetAvatar();
}

void LODAvatar::Deactivate() {
    Log::Info("Deactivate {}", Owner().Name());
    for (const Handle<GameObject>& piece : modelPieces)
        if (piece)
            piece->SetActive(false);
}

// --- A body of ours --------------------------------------------------------------------------------------------

namespace {

/// Before a worn body goes: the brush would go with its hand.
void TakeOffWhatIsOurs(AvatarAnimator& animator) {
    if (auto* replacer = animator.Owner().GetComponent<SpecialMarovaneReplacer>())
        replacer->ResetMarovane();
}

// The hold is released before the change, the reverse of LoadAndMakeActive, which changes first
// and fixes afterwards. If the change fails, a warning is logged and the language stays unfixed.
void FollowPlayersLanguage() {
    Localizer::SetIsFixed(false);
    if (const auto changed = Localizer::ChangeLanguage({Saving::PlayerOptions::Language().Value().value});
        !changed.IsValid())
        Log::Warning("The player's language could not be restored: {}", EnumName(changed.ResultCode()));
}

} // namespace

void PrefabAvatar::Describe(TypeBuilder<PrefabAvatar>& type) {
    type.Base<CharacterAvatar>();
    // These three are dereferenced without a check further down, so they have to be set. Only
    // forceLanguage may be left empty.
    type.Field("avatarAnimator", &PrefabAvatar::avatarAnimator).Required();
    type.Field("body", &PrefabAvatar::body).Required();
    type.Field("rigParent", &PrefabAvatar::rigParent).Required();
    type.Field("forceLanguage", &PrefabAvatar::forceLanguage);
}

// Language, old body and new body are all touched after the commit, so a cancelled load leaves the
// three as they were.
Routine PrefabAvatar::LoadAndMakeActive(std::shared_ptr<IBlackboard>,
                                        std::shared_ptr<AvatarLoadInstruction> load) {
    // Templates are loaded with the data, so the body is ready at once.
    co_await FinishAndAwaitCommit(load);
    if (load->IsCancelled())
        co_return;

    if (forceLanguage) {
        Localizer::ChangeLanguage({forceLanguage->code});
        Localizer::SetIsFixed(true);
    }
    avatarAnimator->ResetAvatar();
    // The old body goes with its skeleton, which was moved out of it.
    DestroyInstance();
    instance = &body->Instantiate({.parent = &rigParent->Owner()});

    Animator* model = instance->GetComponentInChildren<Animator>();
    // The instance is already recorded here, so a later DestroyInstance still removes it, though
    // no skeleton was split off.
    if (!model || !model->GetAvatar()) {
        Log::Info("No Animator or Animator lacks avatar ({})", instance->Name());
        co_return;
    }
    // Climbs from the hips to the topmost bone below the object that carries the Animator. With
    // Animator object > Root > Hips the climb ends at Root; with the hips directly below the
    // Animator it ends at the hips. Without a hips bone nothing is moved.
    Transform* rootBone = model->BoneTransform(HumanBone::Hips);
    while (rootBone && rootBone->Parent() && !rootBone->Parent()->Owner().GetComponent<Animator>())
        rootBone = rootBone->Parent();
    loadedModelRootBone = rootBone;
    if (rootBone)
        rootBone->Owner().SetParent(&rigParent->Owner(), Keep::World);
    // The bones are to be moved by the painter's animator from here on, so the body's own one must
    // not drive them as well.
    model->SetEnabled(false);
    avatarAnimator->SetAvatar(model->GetAvatar());
    if (auto* replacer = avatarAnimator->Owner().GetComponent<SpecialMarovaneReplacer>())
        replacer->ReplaceMarovane(*instance, *model, true, false);
}

// Works with nothing worn too, as each handle is checked. What is ours comes off first, while the
// hand and chest that hold it still exist.
void PrefabAvatar::DestroyInstance() {
    TakeOffWhatIsOurs(*avatarAnimator);
    if (loadedModelRootBone) {
        GameObject& bone = loadedModelRootBone->Owner();
        // Detached first, because destruction waits for the frame's end: a new skeleton may be
        // placed under the same parent within this frame and should not find the old one beside
        // it.
        bone.SetParent(nullptr);
        bone.Destroy();
    }
    if (instance)
        instance->Destroy();
    instance = nullptr;
    loadedModelRootBone = nullptr;
}

void PrefabAvatar::Deactivate() {
    if (forceLanguage)
        FollowPlayersLanguage();
    DestroyInstance();
}

// Covers a body destroyed while it still holds the language. After Deactivate the hold is normally
// gone, and the check avoids a second change.
void PrefabAvatar::OnDestroy() {
    if (forceLanguage && Localizer::IsFixed())
        FollowPlayersLanguage();
}

// --- The player's own model ----------------------------------------------------------------------------------

void AvatarBackpackConfig::Describe(TypeBuilder<AvatarBackpackConfig>& type) {
    type.Field("backpack", &AvatarBackpackConfig::backpack);
    type.Field("attachBone", &AvatarBackpackConfig::attachBone);
    type.Field("offsetBone", &AvatarBackpackConfig::offsetBone);
}

void VRoidAvatar::Describe(TypeBuilder<VRoidAvatar>& type) {
    type.Base<CharacterAvatar>();
    type.Field("animator", &VRoidAvatar::animator).Required();
    type.Field("vrmParent", &VRoidAvatar::vrmParent).Required();
    type.Field("backpackConfig", &VRoidAvatar::backpackConfig);
}

// The converter comes first, since a load can only convert with it in place. Deactivate then sets
// the starting state: occlusion on, backpack under this object and switched off.
void VRoidAvatar::OnCreate() {
    mToonConverter.emplace();
    Deactivate();
}

void VRoidAvatar::OnDestroy() {
    if (asyncOp)
        std::exchange(asyncOp, nullptr)->Abort();
}

void VRoidAvatar::Deactivate() {
    SSAOEnabled::Set(true);
    Log::Info("Deactivate {}", Owner().Name());
    // The member is emptied before Abort runs, so nothing that the abort sets off finds the old
    // operation here. The coroutine keeps its own pointer and sees the abort through that.
    if (asyncOp)
        std::exchange(asyncOp, nullptr)->Abort();
    DestroyExistingModel();
}

void VRoidAvatar::DestroyExistingModel() {
    TakeOffWhatIsOurs(*animator);
    if (loadedModel)
        loadedModel->Destroy();
    // The skeleton was moved out of the model, so it goes by itself.
    if (loadedModelRootBone) {
        GameObject& bone = loadedModelRootBone->Owner();
        bone.SetParent(nullptr);
        bone.Destroy();
    }
    loadedModel = nullptr;
    loadedModelRootBone = nullptr;

    // Before the model goes at the frame's end, so that the backpack does not go with it.
    if (const Handle<Transform>& backpack = backpackConfig.backpack) {
        // HangBackpack gives the backpack a new parent and position for the next model, so only
        // its place under this object matters now.
        backpack->Owner().SetParent(&Owner(), Keep::Local);
        backpack->Owner().SetActive(false);
    }
}

// The caller makes sure that a backpack is set. If either bone is missing, the backpack stays
// hidden under this object, where DestroyExistingModel left it.
void VRoidAvatar::HangBackpack(Animator& model) {
    Transform& backpack = *backpackConfig.backpack;
    Transform* attach = model.BoneTransform(backpackConfig.attachBone);
    Transform* offset = model.BoneTransform(backpackConfig.offsetBone);
    if (!attach || !offset) {
        Log::Warning("Missing bone for Backpack to rebind to. attach: '{}', offset: '{}'",
                     attach ? attach->Owner().Name() : "", offset ? offset->Owner().Name() : "");
        return;
    }

    backpack.Owner().SetParent(&attach->Owner(), Keep::Local);
    // Has to follow SetParent, which keeps the local offset and so shifts the backpack in the
    // world. With the default bones it ends up a child of the chest, standing at the neck.
    backpack.SetPosition(offset->Position());
    backpack.Owner().SetActive(true);
}

Routine VRoidAvatar::LoadAndMakeActive(std::shared_ptr<IBlackboard> blackboard,
                                       std::shared_ptr<AvatarLoadInstruction> load) {
    const BlackboardString modelId =
        blackboard && avatar ? blackboard->GetString(avatar->id) : BlackboardString();
    // One load at a time: a newer request gives up the one still running.
    if (asyncOp)
        asyncOp->Abort();
    const Load operation = VRoid::LoadModel(modelId.value_or(""));
    asyncOp = operation;
    while (operation->KeepWaiting()) {
        load->SetProgress(operation->Progress());
        co_await NextFrame{};
    }

    if (!operation->Result().IsValid()) {
        // A failed load does not wait for a commit. The body worn now and the occlusion stay
        // untouched.
        load->Fail(EnumName(operation->Result().ResultCode()));
    } else {
        const Handle<GameObject> model = operation->Result().Data();
        // The model's toon and standard materials become ours before it is seen.
        if (model && mToonConverter)
            mToonConverter->StartConvert(*model);
        load->SetProgress(1);
        load->Finish();
        // A load superseded while it waits for the commit is given up too.
        while (!load->IsCommited() && !operation->IsAborted())
            co_await NextFrame{};
        // A model of the player's own is not made for the occlusion, nor is whatever body stays instead.
        SSAOEnabled::Set(false);
        if (load->IsCancelled() || operation->IsAborted() || !model) {
            // A model that is not swapped in is not left standing.
            if (model)
                model->Destroy();
        } else {
            // Same order as in PrefabAvatar: the painter's animator is reset before the old
            // skeleton is destroyed.
            animator->ResetAvatar();
            DestroyExistingModel();
            loadedModel = model;
            Animator& modelAnimator = model->RequireComponent<Animator>();
            // The top of the skeleton below the model's own root.
            Transform* rootBone = modelAnimator.BoneTransform(HumanBone::Hips);
            while (rootBone && rootBone->Parent() && rootBone->Parent() != &model->GetTransform())
                rootBone = rootBone->Parent();
            loadedModelRootBone = rootBone;
            // The model moves first and takes its skeleton along; only then is the skeleton split
            // off with its world pose kept. The other way round, the skeleton would stay where the
            // model was loaded.
            model->SetParent(&vrmParent->Owner(), Keep::Local);
            if (rootBone)
                rootBone->Owner().SetParent(&vrmParent->Owner(), Keep::World);
            animator->SetAvatar(modelAnimator.GetAvatar());
            // The replacer makes a backpack of its own, so the configured one is hung only where
            // there is no replacer.
            if (auto* replacer = animator->Owner().GetComponent<SpecialMarovaneReplacer>())
                replacer->ReplaceMarovane(*model, modelAnimator, true);
            else if (backpackConfig.backpack)
                HangBackpack(modelAnimator);
            modelAnimator.SetEnabled(false);
        }
    }
    // Cleared only if it is still this load's. When load B has replaced load A, A ends here with B
    // in the member, and B must stay there for Deactivate to abort it.
    if (asyncOp == operation)
        asyncOp = nullptr;
}

// --- Registration --------------------------------------------------------------------------------------------

void SwappableAvatar::Describe(TypeBuilder<SwappableAvatar>& type) {
    type.Field("avatars", &SwappableAvatar::avatars);
}

// Bodies that are empty or have no choice are skipped. If two share an id, both are registered,
// while the dictionary keeps the later one.
void SwappableAvatar::OnCreate() {
    avatarSelection = Inject::Get<IPlayerAvatarSelection>();
    for (const Handle<CharacterAvatar>& body : avatars) {
        if (!body || !body->avatar)
            continue;
        avatarDict[body->avatar->Id()] = body;
        avatarSelection->RegisterAvatar(body->avatar->Id(), *body);
    }
}

// Walks the list with the same conditions as OnCreate, so bodies that share an id are both taken
// off the selection again.
void SwappableAvatar::OnDestroy() {
    for (const Handle<CharacterAvatar>& body : avatars)
        if (body && body->avatar)
            avatarSelection->DeregisterAvatar(body->avatar->Id(), *body);
}

} // namespace Marovane::Actors
