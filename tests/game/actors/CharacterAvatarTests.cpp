/*
 * Dresses a player in another body and undresses it again, by two routes: a model file that takes
 * several steps to load, and a template that is ready at once. In both, MakeActive prepares the
 * body, Commit hands it to the player's animator, and Deactivate with ResetAvatar brings the
 * player's own avatar back. The animator stays the same object throughout, so the tests look at
 * its avatar and bones, and count objects in the scene to find leftovers.
 */
#include "engine/base/Folders.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "framework/platform/vroid/VRoidModules.h"
#include "framework/services/localization/Localizer.h"
#include "game/actors/avatars/CharacterAvatars.h"
#include "game/saving/files/MetadataBlackboard.h"
#include "support/ActorStage.h"
#include "support/FigurineVrm.h"

namespace Marovane::Actors {
namespace {

constexpr std::uint32_t ownModel = 3;

class WearingAModel : public ActorStage {
protected:
    WearingAModel() {
        const Path folder = Folders::PersistentData() / "Avatars";
        // The file calls hand back an error, which tests as false when all went well.
        EXPECT_FALSE(Files().CreateFolders(folder));
        // The title given here is the name that Models() looks for, so the two must agree.
        EXPECT_FALSE(Files().WriteAll(folder / "clay.vrm", FigurineVrm::Make(1, "Clay Friend").Write()));
        Tolvex::Platform::VRoidServiceModule module;
        Build(module);

        GameObject& body =
            SpawnYaml("{name: Painter, components: [!Animator {}], children: [{name: hand.L}]}");
        body.RequireComponent<Animator>().SetAvatar(LoadYaml<Avatar>("!Avatar {bones: {LeftHand: hand.L}}"));
        animator = &body.AddComponent<AvatarAnimator>();
        vroid = &body.AddComponent<VRoidAvatar>([&](VRoidAvatar& avatar) {
            avatar.avatar = LoadYaml<AvatarSelection>("!AvatarSelection {id: 3}");
            avatar.animator = animator;
            avatar.vrmParent = &body.GetTransform();
        });
        // Drops the info lines of the set-up, so that they do not mix with what a test causes.
        log.Take(LogLevel::Info);
    }

    /// Prepares the model of that id and answers the handshake once it is ready or has failed.
    std::shared_ptr<AvatarLoadInstruction> Prepare(const std::string& modelId) {
        auto metadata = std::make_shared<Saving::MetadataBlackboard>();
        metadata->SetString(ownModel, modelId);
        auto load = vroid->MakeActive(metadata);
        // Waiting ends on failure as well as on success, so callers have to look at IsError
        // themselves. The load comes back uncommitted.
        EXPECT_TRUE(StepUntil([&] { return !load->KeepWaiting(); }));
        return load;
    }

    // Counts copies of the model by name over all transforms found. This is how a copy that was
    // prepared but not worn can be seen, since the animator knows nothing of it.
    static int Models() {
        int count = 0;
        for (const Transform* transform : Scenes::FindComponents<Transform>())
            count += transform->Owner().Name() == "Clay Friend";
        return count;
    }

    AvatarAnimator* animator = nullptr;
    VRoidAvatar* vroid = nullptr;
};

TEST_F(WearingAModel, ACommittedModelTakesOverTheAnimatorAndOneNotSwappedInIsDestroyed) {
    const auto worn = Prepare("clay.vrm");
    ASSERT_FALSE(worn->IsError()) << worn->ErrorMessage();
    EXPECT_EQ(animator->GetAnimator().GetAvatar(), animator->OriginalAvatar()) << "nothing before the commit";
    worn->Commit();
    // The change is looked for after these steps, not straight after the commit.
    Step(2);
    Animator& shared = animator->GetAnimator();
    ASSERT_NE(shared.GetAvatar(), animator->OriginalAvatar());
    // Kept to compare with later: the same pointer after the cancelled load proves that the worn
    // skeleton was not rebuilt.
    Transform* hips = shared.BoneTransform(HumanBone::Hips);
    ASSERT_NE(hips, nullptr);
    EXPECT_EQ(shared.GetTransform().Owner().FindDescendant("Bone_hips"), &hips->Owner())
        << "the skeleton sits under the player";
    EXPECT_NE(shared.BoneTransform(HumanBone::LeftHand), nullptr);
    EXPECT_EQ(Models(), 1);
    // Its toon materials were made ours as it loaded.
    const auto skins = shared.GetTransform().Owner().GetComponentsInChildren<SkinnedMeshRenderer>();
    ASSERT_FALSE(skins.empty());
    EXPECT_EQ(skins[0]->SharedMaterial(0)->ShaderName(), "ToonOutline.shader");

    // Cancelled after it loaded, a second copy goes, and the worn one stays.
    const auto cancelled = Prepare("clay.vrm");
    // One is worn and one is merely prepared. Loading a second copy of the same file creates its
    // objects before anything is committed.
    EXPECT_EQ(Models(), 2);
    cancelled->Cancel();
    Step(2);
    EXPECT_EQ(Models(), 1);
    EXPECT_EQ(shared.BoneTransform(HumanBone::Hips), hips);

    // Taking it off removes the model and its skeleton, and our own body returns.
    vroid->Deactivate();
    animator->ResetAvatar();
    // The removal is checked after a step, once both the model and the avatar have been given up.
    Step();
    EXPECT_EQ(Models(), 0);
    EXPECT_EQ(shared.GetTransform().Owner().FindDescendant("Bone_hips"), nullptr);
    log.Take(LogLevel::Info);
}

TEST_F(WearingAModel, AModelThatIsGoneFailsTheSwitchWithTheReason) {
    // No such file was written. The load has to end with an error, or Prepare would run out of
    // steps. As nothing is committed, the animator keeps its original avatar.
    const auto load = Prepare("gone.vrm");
    EXPECT_TRUE(load->IsError());
    EXPECT_EQ(load->ErrorMessage(), "FileNotFound");
    EXPECT_EQ(animator->GetAnimator().GetAvatar(), animator->OriginalAvatar());
    EXPECT_EQ(log.Take(LogLevel::Error, "is not there"), 1);
    log.Take(LogLevel::Info);
}

} // namespace
} // namespace Marovane::Actors

namespace Marovane::Actors {
namespace {

// Uses a body from a template, which needs neither a file nor metadata. The player gets an empty
// Rig child, into which the skeleton of the worn body is moved.
class WearingABodyOfOurs : public ActorStage {
protected:
    WearingABodyOfOurs() {
        // Added ahead of the template, whose animator refers to it by this name.
        Assets::AddYaml("Special_UlvraHalvoAvatar", "!Avatar {bones: {Hips: hips, LeftHand: hand}}");
        // Besides the skeleton under hips the body has a Coat, a part that does not belong to the
        // skeleton.
        Assets::AddYaml("Guest", R"(!Template
components: [!Animator {avatar: Special_UlvraHalvoAvatar}]
children: [{name: hips, children: [{name: hand}]}, {name: Coat}])");
        GameObject& player =
            SpawnYaml("{name: Painter, components: [!Animator {}], children: [{name: Rig}]}");
        animator = &player.AddComponent<AvatarAnimator>();
        prefab = &player.AddComponent<PrefabAvatar>([&](PrefabAvatar& avatar) {
            avatar.avatar = LoadYaml<AvatarSelection>("!AvatarSelection {id: 2}");
            avatar.avatarAnimator = animator;
            avatar.body = Assets::Load<Template>("Guest");
            avatar.rigParent = &player.FindChild("Rig")->GetTransform();
        });
        rig = player.FindChild("Rig");
    }

    void Wear() {
        const auto load = prefab->MakeActive(nullptr);
        // Ready as soon as MakeActive returns, so no steps are needed before the commit. A fatal
        // assertion like this one needs a function that returns void.
        ASSERT_FALSE(load->KeepWaiting());
        load->Commit();
        Step(2);
    }

    // Looks at the direct children of the rig. A skeleton left behind by an earlier body would
    // make this 2.
    int Skeletons() const {
        int count = 0;
        for (const GameObject* child : rig->Children())
            count += child->Name() == "hips";
        return count;
    }

    AvatarAnimator* animator = nullptr;
    PrefabAvatar* prefab = nullptr;
    GameObject* rig = nullptr;
};

TEST_F(WearingABodyOfOurs, EachWearingReplacesTheBodyAndItsSkeletonAndTakingItOffLeavesNone) {
    Wear();
    Animator& shared = animator->GetAnimator();
    ASSERT_NE(shared.GetAvatar(), animator->OriginalAvatar());
    EXPECT_EQ(shared.GetAvatar()->Name(), AvatarAnimator::guestAvatarName);
    // In the template hips hangs under the body's root, so a parent of Rig shows that it was
    // moved.
    EXPECT_EQ(shared.BoneTransform(HumanBone::Hips)->Parent(), &rig->GetTransform());
    EXPECT_EQ(Skeletons(), 1);

    // Worn again without being taken off, so the commit itself has to clear away the earlier body.
    Wear();
    EXPECT_EQ(Skeletons(), 1) << "the old skeleton went with the old body";
    EXPECT_EQ(shared.BoneTransform(HumanBone::Hips)->Parent(), &rig->GetTransform());

    prefab->Deactivate();
    animator->ResetAvatar();
    Step();
    EXPECT_EQ(Skeletons(), 0);
    // Stronger than counting skeletons: nothing of any name may be left in the rig.
    EXPECT_EQ(rig->Children().size(), 0u);
}

TEST_F(WearingABodyOfOurs, ABodyThatNamesALanguageHoldsTheGameToItWhileWorn) {
    // Comes before the entry is loaded and the active language is asked for.
    BuildLocalization();
    prefab->forceLanguage =
        Assets::Load<Tolvex::Services::LocalizationEntry>("languages/Localization/English");
    Wear();
    EXPECT_EQ(Tolvex::Services::Localizer::ActiveLanguage().code, "en-gb");
    EXPECT_TRUE(Tolvex::Services::Localizer::IsFixed());
    // While the language is held, a request for another is refused and comes back invalid.
    EXPECT_FALSE(Tolvex::Services::Localizer::ChangeLanguage({"generated"}).IsValid());

    prefab->Deactivate();
    // Deactivate alone lifts the hold, with no step and no ResetAvatar.
    EXPECT_FALSE(Tolvex::Services::Localizer::IsFixed());
    log.Take(LogLevel::Info);
}

} // namespace
} // namespace Marovane::Actors
