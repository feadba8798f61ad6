/*
 * Puts different bodies on the player through the avatar selection and checks that clips, brush,
 * backpack, gaze, face and crease shading follow the change. The fixture writes a model file to
 * disk before it builds the service module, then places the player and begins the career. Tests
 * change bodies with Wear or Await, which step frames until the load is over and the swap has
 * happened. Bones are asked of the shared animator at the time of use, because a change of body
 * changes which transforms it maps. A restart is played by destroying the yard, building it again
 * and arriving with saved bytes, which also renews the fixture's pointers.
 */
#include "engine/base/Folders.h"
#include "engine/graphics/pipeline/AmbientOcclusion.h"
#include "engine/scene/Scenes.h"
#include "framework/platform/vroid/VRoidModules.h"
#include "game/actors/avatars/CharacterAvatars.h"
#include "game/contracts/emotion/IActorEmotionalStates.h"
#include "game/contracts/messages/MovementMessages.h"
#include "game/saving/Marshaller.h"
#include "game/saving/files/MetadataBlackboard.h"
#include "support/ActorStage.h"
#include "support/FigurineVrm.h"

namespace Marovane::Actors {
namespace {

constexpr AvatarSelectionId painter{1};
constexpr AvatarSelectionId guest{2};
// Worn with a model id beside it in the metadata, where the other two are chosen by their number
// alone.
constexpr AvatarSelectionId ownModel{3};

/// The player of data/people, with a model of the player's own in the folder where the game looks for them.
class PlayerBodies : public ActorStage {
protected:
    PlayerBodies() {
        // The file calls answer with an error, so false is the success that is expected here.
        EXPECT_FALSE(Files().CreateFolders(AvatarsFolder()));
        EXPECT_FALSE(
            Files().WriteAll(AvatarsFolder() / "clay.vrm", FigurineVrm::Make(1, "Clay Friend").Write()));
        Tolvex::Platform::VRoidServiceModule module;
        Build(module);
        Arrive();
    }

    static Path AvatarsFolder() { return Folders::PersistentData() / "Avatars"; }

    /// Places the player and begins the career, from a save if there is one.
    void Arrive(std::span<const std::uint8_t> save = {}) {
        player = &Place("Player", {0.5f, 0, -4});
        animator = player->Owner().GetComponentInChildren<AvatarAnimator>();
        // Taken before any other body is worn, so that tests can still ask about the painter's
        // skeleton once the animator maps another one.
        painterRig = Model().FindChild("hips");
        BeginCareer(save);
        // Takes the info lines that arriving has logged, so that a test which counts such lines
        // starts from none.
        log.Take(LogLevel::Info);
    }

    /// Quits the career and comes back to it, as a restart would.
    void ComeBack(std::span<const std::uint8_t> save) {
        // From here until Arrive has run, player and animator still hold the old addresses and
        // must not be used.
        Scenes::FindObject("Yard")->DestroyNow();
        Step();
        BuildYard();
        Arrive(save);
    }

    void Await(const std::shared_ptr<YieldInstruction>& load) {
        // A failed ASSERT leaves this function alone, not the test, so a caller goes on to its own
        // checks even when the load has timed out. It is also why this helper returns nothing.
        ASSERT_TRUE(StepUntil([&] { return !load->KeepWaiting(); }));
        // The bodies swap themselves in on the frames after the commit.
        Step(3);
        log.Take(LogLevel::Info);
    }

    // Hands back the finished load so that the test can ask whether it failed. An empty modelId
    // leaves the metadata empty; otherwise the model's name is stored under the number of
    // ownModel, whichever id is being worn.
    std::shared_ptr<AvatarSelectionYieldInstruction> Wear(AvatarSelectionId id,
                                                          const std::string& modelId = "") {
        auto metadata = std::make_shared<Saving::MetadataBlackboard>();
        if (!modelId.empty())
            metadata->SetString(ownModel.id, modelId);
        auto load = selection->LoadAvatar(id, metadata);
        Await(load);
        return load;
    }

    GameObject& Model() const { return animator->Owner(); }
    GameObject& Bodies() const { return *Model().FindChild("Bodies"); }
    GameObject* PainterRig() const { return painterRig.Get(); }
    Animator& Shared() const { return animator->GetAnimator(); }

    // Climbs from the bone that the animator maps now. Meeting Bodies on the way up means that the
    // bone belongs to a worn body; running out of parents, or having no such bone at all, gives
    // false.
    bool IsWornBody(HumanBone bone) const {
        for (const Transform* above = Shared().BoneTransform(bone); above; above = above->Parent())
            if (above == &Bodies().GetTransform())
                return true;
        return false;
    }

    // All of these must hold together: the painter's rig switched back on while a worn body still
    // hangs under Bodies does not count as the painter being worn.
    bool IsPainterWorn() const {
        return Shared().GetAvatar() == animator->OriginalAvatar() && PainterRig()->IsActiveInHierarchy() &&
               PainterRig()->Parent() == &Model() && Bodies().Children().empty();
    }

    /// How far the bone turns from where it is now, at most, over that many frames.
    float Swing(HumanBone bone, int frames) const {
        Transform& moved = *Shared().BoneTransform(bone);
        const Quat start = moved.LocalRotation();
        float widest = 0.0f;
        for (int frame = 0; frame < frames; ++frame) {
            Step();
            // Measured from the pose at the start and not from the frame before, so a bone that
            // stands 8, 15 and then 6 degrees from its start gives 15.
            widest =
                std::max(widest, glm::degrees(glm::angle(glm::conjugate(start) * moved.LocalRotation())));
        }
        return widest;
    }

    ActorEntity* player = nullptr;
    AvatarAnimator* animator = nullptr;
    Handle<GameObject> painterRig;
    InjectReference<IPlayerAvatarSelection> selection;
};

TEST_F(PlayerBodies, ThePlayerWearsEachBodyThatOurClipsMoveAndTheBrushFollowsItsHand) {
    Await(selection->LoadDefaultAvatar());
    ASSERT_TRUE(IsPainterWorn());
    GameObject& brush = *Model().FindChild("BrushHold");
    GameObject& ownBrush = *brush.FindDescendant("item_bristleBrush");
    // Remembered before any change of body, because at the end the brush has to hang from this
    // same object again.
    GameObject& grip = *ownBrush.Parent();
    const auto actorsExempt = Assets::Load<RenderObjectsFeature>("easel/Renderers/SSAO Disabled");
    EXPECT_FALSE(actorsExempt->IsActive());

    struct Case {
        AvatarSelectionId id;
        std::string modelId;
        const char* wornName;
        Vec3 walkTo;
    };
    // The two bodies follow one another without the painter between them, so the second round also
    // shows that the guest's body was cleared away. The guest walks from x 0.5 to 4.5, and the
    // player's own model walks the same 4 units back.
    for (const Case& body : {Case{guest, "", "Guest", {4.5f, 0, -4}},
                             Case{ownModel, "clay.vrm", "Clay Friend", {0.5f, 0, -4}}}) {
        SCOPED_TRACE(body.wornName);
        Shared().SetInteger("poseMode", 2);
        ASSERT_FALSE(Wear(body.id, body.modelId)->IsError());

        EXPECT_EQ(selection->Current(), body.id);
        // One worn body accounts for two children, so a body left over from the round before would
        // raise the count.
        ASSERT_EQ(Bodies().Children().size(), 2u) << "the body before went with its skeleton";
        EXPECT_EQ(Bodies().Children().front()->Name(), body.wornName);
        EXPECT_TRUE(IsWornBody(HumanBone::Hips) && IsWornBody(HumanBone::LeftHand));
        EXPECT_FALSE(PainterRig()->IsActiveInHierarchy());
        // Each is given our backpack, hung from its chest; a model of the player's own takes the brush in its
        // own left hand, where our figurines hold it as the painter does.
        const GameObject& chest = Shared().BoneTransform(HumanBone::Chest)->Owner();
        ASSERT_NE(chest.FindDescendant("Bag"), nullptr) << "no backpack";
        EXPECT_TRUE(chest.FindDescendant("Bag")->IsActiveInHierarchy());
        // Compares two truths: the guest must not have the brush directly under the mapped hand,
        // and the player's own model must.
        EXPECT_EQ(ownBrush.Parent() == &Shared().BoneTransform(HumanBone::LeftHand)->Owner(),
                  body.id == ownModel);
        EXPECT_EQ(Shared().GetInteger("poseMode"), 2) << "the animator keeps its parameters";
        EXPECT_EQ(Shared().GetFloat("pace"), 1.35f);
        // No worn body is shaded in its creases, and a model of the player's own switches the shading off.
        EXPECT_TRUE(actorsExempt->IsActive());
        EXPECT_EQ(SSAOEnabled::IsOn(), body.id != ownModel);

        Step();
        EXPECT_LT(glm::distance(brush.GetTransform().Position(),
                                Shared().BoneTransform(HumanBone::LeftHand)->Position()),
                  1e-4f);

        const auto walk = player->SendMessage(MoveToPointMessage{.destination = body.walkTo});
        EXPECT_GT(Swing(HumanBone::LeftUpperLeg, 40), 10.0f) << "walking";
        ASSERT_TRUE(StepUntil([&] { return walk->IsDone(); }, 900));
        // Lets the walk settle, so that the arm's turn measured next comes from painting and not
        // from the last steps.
        StepSeconds(1.0);

        Shared().SetBool("painting", true);
        EXPECT_GT(Swing(HumanBone::LeftLowerArm, 40), 10.0f) << "painting";
        Shared().SetBool("painting", false);
        StepSeconds(1.0);
    }

    ASSERT_FALSE(Wear(painter)->IsError());
    Step();
    EXPECT_TRUE(IsPainterWorn());
    EXPECT_EQ(Scenes::FindObject("Clay Friend"), nullptr);
    // Inactive objects are searched as well, so a backpack that was merely hidden would be found.
    EXPECT_EQ(Scenes::FindObject("Bag", Inactive::Include), nullptr) << "a worn body's backpack stayed";
    EXPECT_EQ(ownBrush.Parent(), &grip) << "the brush went with the model's hand";
    EXPECT_FALSE(actorsExempt->IsActive());
    EXPECT_TRUE(SSAOEnabled::IsOn());
}

TEST_F(PlayerBodies, AModelWithoutAChestIsWornWithoutTheBackpackAndSaysSoOnce) {
    FigurineVrm chestless = FigurineVrm::Make(1, "Chestless");
    chestless.document["extensions"]["VRMC_vrm"]["humanoid"]["humanBones"].erase("chest");
    // Written after the service was built, so this also shows that a model need not be there from
    // the start to be worn.
    EXPECT_FALSE(Files().WriteAll(AvatarsFolder() / "chestless.vrm", chestless.Write()));

    // Loaded by hand and not through Wear, because Await takes the info log and the line counted
    // below is an info line.
    auto metadata = std::make_shared<Saving::MetadataBlackboard>();
    metadata->SetString(ownModel.id, "chestless.vrm");
    const auto load = selection->LoadAvatar(ownModel, metadata);
    ASSERT_TRUE(StepUntil([&] { return !load->KeepWaiting(); }));
    Step(3);

    ASSERT_FALSE(load->IsError());
    EXPECT_EQ(Bodies().Children().front()->Name(), "Chestless");
    EXPECT_EQ(Scenes::FindObject("Bag", Inactive::Include), nullptr);
    EXPECT_EQ(log.Take(LogLevel::Info, "Chest Bone is null. SetBackpack is not executed"), 1);
    const GameObject& ownBrush = *Model().FindDescendant("item_bristleBrush");
    EXPECT_EQ(ownBrush.Parent(), &Shared().BoneTransform(HumanBone::LeftHand)->Owner())
        << "the brush is still held";
}

TEST_F(PlayerBodies, TheWornHeadTurnsToWhoeverStandsInFront) {
    // The player looks only at those who are there when it arrives.
    Scenes::FindObject("Yard")->DestroyNow();
    Step();
    BuildYard();
    // Seen from the player at (0.5, -4), she stands 1.5 to the side and 2 ahead, about 37 degrees
    // off the z axis.
    Place("townspeople/Zenobia", {2, 0, -2});
    Arrive();
    Await(selection->LoadDefaultAvatar());
    const auto turn = [&] {
        StepSeconds(1);
        const Vec3 gaze = Shared().BoneTransform(HumanBone::Head)->Forward();
        // Flattening the gaze leaves out any nod, and the sign tells the sides apart, so a head
        // turned the wrong way fails the test for more than 15 degrees.
        return SignedAngle(player->GetTransform().Forward(), ProjectOnPlane(gaze, Axis::up), Axis::up);
    };

    const float painters = turn();
    EXPECT_GT(painters, 15.0f);
    for (const auto& [id, modelId] : {std::pair{guest, ""}, std::pair{ownModel, "clay.vrm"}}) {
        ASSERT_FALSE(Wear(id, modelId)->IsError());
        EXPECT_NEAR(turn(), painters, 5.0f) << id.id;
    }
}

TEST_F(PlayerBodies, TheGuestsOwnFaceShowsThePlayersMood) {
    ASSERT_FALSE(Wear(guest)->IsError());
    // The skeleton of the worn body, which carries the parts of the face. Its mood shows by
    // switching objects: mouth goes off as mouth.grin comes on.
    GameObject& worn = *Bodies().FindChild("hips");
    GameObject& grin = *worn.FindDescendant("mouth.grin");
    EXPECT_FALSE(grin.IsActiveInHierarchy());

    constexpr EmotionSource conversation{4, 30};
    Inject::Get<IActorEmotionalStates>()->PushEmotion(player->Id(), EmotionIdConsts::EmotionHappy,
                                                      conversation);
    StepSeconds(1);
    EXPECT_TRUE(grin.IsActiveInHierarchy());
    EXPECT_FALSE(worn.FindDescendant("mouth")->IsActiveInHierarchy());
}

TEST_F(PlayerBodies, TheChoiceIsWornAgainAfterARestartAndAModelDeletedSinceGivesThePainter) {
    Await(selection->LoadDefaultAvatar());
    ASSERT_FALSE(Wear(ownModel, "clay.vrm")->IsError());
    // Kept for two restarts, so that both begin from the same choice and just the model file on
    // disk differs between them.
    const Saving::SaveBytesPtr save = Saving::Marshaller::Save().Data();

    ComeBack(*save);
    Await(selection->LoadDefaultAvatar());
    EXPECT_EQ(selection->Current(), ownModel);
    EXPECT_TRUE(IsWornBody(HumanBone::Hips));
    EXPECT_NE(Bodies().FindChild("Clay Friend"), nullptr);

    EXPECT_FALSE(Files().RemoveAll(AvatarsFolder() / "clay.vrm"));
    ComeBack(*save);
    Await(selection->LoadDefaultAvatar());
    EXPECT_EQ(log.Take(LogLevel::Error, "is not there"), 1);
    EXPECT_EQ(log.Take(LogLevel::Error, "Failed to load stored default"), 1);
    EXPECT_EQ(selection->Current(), painter);
    EXPECT_TRUE(IsPainterWorn());

    // The choice stays, so that the model is worn again if the player puts it back.
    EXPECT_FALSE(Files().WriteAll(AvatarsFolder() / "clay.vrm", FigurineVrm::Make(0, "Clay Friend").Write()));
    // This save is made while the painter is worn, so finding ownModel afterwards shows that the
    // stored choice, and not the body worn at the time, is what goes into it.
    ComeBack(*Saving::Marshaller::Save().Data());
    Await(selection->LoadDefaultAvatar());
    EXPECT_EQ(selection->Current(), ownModel);
}

} // namespace
} // namespace Marovane::Actors
