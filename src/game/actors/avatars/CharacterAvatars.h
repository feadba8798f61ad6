#pragma once

#include "engine/scene/Template.h"
#include "framework/services/localization/LocalizationEntry.h"
#include "game/actors/avatars/AvatarAnimator.h"
#include "game/actors/avatars/AvatarSelection.h"
#include "game/actors/avatars/MaterialConverter.h"
#include "game/contracts/avatars/IAvatar.h"
#include "game/contracts/avatars/IPlayerAvatarSelection.h"
#include "game/core/injection/Inject.h"

namespace Tolvex::Services {
template<class T>
class IAsyncOperation;
}

namespace Marovane::Actors {

/// A body that the player can wear: it prepares when asked, tells the selection when it is ready, and swaps
/// itself in once the selection commits.
class CharacterAvatar : public Component, public IAvatar {
public:
    Ref<AvatarSelection> avatar; ///< The choice that this body stands for.

    static void Describe(TypeBuilder<CharacterAvatar>& type);

    const Ref<AvatarSelection>& Avatar() const { return avatar; }

    std::shared_ptr<AvatarLoadInstruction> MakeActive(std::shared_ptr<IBlackboard> blackboard) override;

protected:
    virtual Routine LoadAndMakeActive(std::shared_ptr<IBlackboard> blackboard,
                                      std::shared_ptr<AvatarLoadInstruction> loadInstruction) = 0;

    /// For a body that is ready at once: says so, and waits until the selection commits or cancels.
    static Routine FinishAndAwaitCommit(std::shared_ptr<AvatarLoadInstruction> load);
};

/// Pieces of our own painter that are only switched on and off.
class LODAvatar final : public CharacterAvatar {
public:
    std::vector<Handle<GameObject>> modelPieces;

    static void Describe(TypeBuilder<LODAvatar>& type);

    void Deactivate() override;

protected:
    void OnCreate() override;
    Routine LoadAndMakeActive(std::shared_ptr<IBlackboard> blackboard,
                              std::shared_ptr<AvatarLoadInstruction> loadInstruction) override;

private:
    Handle<AvatarAnimator> animator;
};

/// A body made from a template of ours, such as the guest's, that may hold the game to one language.
class PrefabAvatar final : public CharacterAvatar {
public:
    Handle<AvatarAnimator> avatarAnimator;
    Ref<Template> body;
    Handle<Transform> rigParent;                            ///< Where the body and its skeleton are placed.
    Ref<Tolvex::Services::LocalizationEntry> forceLanguage; ///< None: the player's language stays.

    static void Describe(TypeBuilder<PrefabAvatar>& type);

    void Deactivate() override;

protected:
    void OnDestroy() override;
    Routine LoadAndMakeActive(std::shared_ptr<IBlackboard> blackboard,
                              std::shared_ptr<AvatarLoadInstruction> loadInstruction) override;

private:
    void DestroyInstance();

    Handle<GameObject> instance;
    Handle<Transform> loadedModelRootBone;
};

/// Where the painter's backpack goes on a model of the player's own: hung from one bone, placed at another.
struct AvatarBackpackConfig {
    Handle<Transform> backpack; ///< None: no backpack is worn. It is switched off while no model is.
    HumanBone attachBone = HumanBone::Chest;
    HumanBone offsetBone = HumanBone::Neck;

    static void Describe(TypeBuilder<AvatarBackpackConfig>& type);
};

/// A model of the player's own, loaded through their account by the id that the choice's metadata holds.
class VRoidAvatar final : public CharacterAvatar {
public:
    Handle<AvatarAnimator> animator;
    Handle<Transform> vrmParent; ///< Where the model and its skeleton are placed.
    AvatarBackpackConfig backpackConfig;

    static void Describe(TypeBuilder<VRoidAvatar>& type);

    void Deactivate() override;

    /// The model being worn, if any.
    GameObject* LoadedModel() const { return loadedModel.Get(); }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    Routine LoadAndMakeActive(std::shared_ptr<IBlackboard> blackboard,
                              std::shared_ptr<AvatarLoadInstruction> loadInstruction) override;

private:
    using Load = std::shared_ptr<Tolvex::Services::IAsyncOperation<Handle<GameObject>>>;

    void DestroyExistingModel();
    void HangBackpack(Animator& model);

    Handle<GameObject> loadedModel;
    Handle<Transform> loadedModelRootBone;
    Load asyncOp;
    std::optional<Converter> mToonConverter; ///< Made with the body, so that its templates are read once.
};

/// Registers the bodies of one character with the player's avatar selection.
class SwappableAvatar final : public Component {
public:
    std::vector<Handle<CharacterAvatar>> avatars;

    static void Describe(TypeBuilder<SwappableAvatar>& type);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    std::unordered_map<AvatarSelectionId, Handle<CharacterAvatar>> avatarDict;
    InjectReference<IPlayerAvatarSelection> avatarSelection;
};

} // namespace Marovane::Actors
