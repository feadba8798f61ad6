/*
 * Dresses one animated body in one avatar and then another, and checks that what hangs on its
 * bones follows. The fixture builds two arms under the same body, and two avatars that name bones
 * from one arm or the other, so a swap changes which existing transforms are meant and creates
 * none. The tests swap through SetAvatar and ResetAvatar, and step the engine before they read
 * where the brush has gone.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/RegisterTypes.h"
#include "game/actors/avatars/AvatarAnimator.h"
#include "support/EngineTest.h"

namespace Marovane::Actors {
namespace {

// Registration sits in a base class because a base is constructed before the members of a derived
// class, and AvatarAnimatorTest already adds components and loads YAML in its member initialisers.
struct AnimationTypes : EngineTest {
    AnimationTypes() {
        RegisterAnimationTypes(Types());
        Types().Add<AvatarAnimator>();
    }
};

/// A body with two arms, ours and a model's, and a brush that follows whichever hand is worn.
class AvatarAnimatorTest : public AnimationTypes {
protected:
    AvatarAnimatorTest() {
        // The lower joints hang 0.5 below their parents, so an upper arm at height 2 puts its hand
        // at 2 - 0.5 - 0.5 = 1 in the body's space. The suffix keeps the names apart, since the
        // avatars refer to bones by name.
        auto arm = [&](const std::string& suffix, Vec3 at) {
            GameObject& upper = GameObject::Create("upper" + suffix, &body);
            upper.GetTransform().SetLocalPosition(at);
            GameObject& lower = GameObject::Create("lower" + suffix, &upper);
            lower.GetTransform().SetLocalPosition({0, -0.5f, 0});
            GameObject::Create("hand" + suffix, &lower).GetTransform().SetLocalPosition({0, -0.5f, 0});
        };
        arm("", {0, 2, 0});
        // Five units to the side, so a brush left on the wrong hand misses by far more than the
        // tolerance of 1e-4.
        arm("2", {5, 2, 0});
        GameObject::Create("head", &body);

        animator.SetController(
            LoadYaml<AnimatorController>("!AnimatorController {states: {Idle: ~}, parameters: {speed: Float, "
                                         "mood: Int, sitting: Bool, wave: Trigger}}"));
        animator.SetAvatar(ours);
        ik = &body.AddComponent<TwoBoneIKConstraint>();
        head = &body.AddComponent<RotationConstraint>();
        avatarAnimator = &body.AddComponent<AvatarAnimator>();
        avatarAnimator->paintIKConstraint = ik;
        avatarAnimator->headConstraint = head;
        AvatarAnimator::TransformConfig& config = avatarAnimator->brushAttachConfig;
        config.child = &brush.GetTransform();
        // The two offsets differ in length, 0.1 against 0.3, so the brush's position tells which
        // of them was applied.
        config.normalOffsetPosition = {0, 0, 0.1f};
        config.vroidOffsetPosition = {0, 0, 0.3f};
    }

    // Must stay above animator: members are initialised in the order of declaration, and
    // animator's initialiser already uses body.
    GameObject& body = GameObject::Create("Body");
    GameObject& brush = GameObject::Create("Brush");
    Animator& animator = body.AddComponent<Animator>();
    Ref<Avatar> ours = LoadYaml<Avatar>(
        "!Avatar {bones: {LeftUpperArm: upper, LeftLowerArm: lower, LeftHand: hand, Head: head}}");
    Ref<Avatar> model =
        LoadYaml<Avatar>("!Avatar {bones: {LeftUpperArm: upper2, LeftLowerArm: lower2, LeftHand: hand2}}");
    TwoBoneIKConstraint* ik = nullptr;
    RotationConstraint* head = nullptr;
    AvatarAnimator* avatarAnimator = nullptr;
};

TEST_F(AvatarAnimatorTest, ASwapKeepsTheParametersAndMovesTheIKAndTheBrushToTheNewBones) {
    // None of these values is zero or false, so a swap that started the parameters afresh would
    // show.
    animator.SetFloat("speed", 1.5f);
    animator.SetInteger("mood", 2);
    animator.SetBool("sitting", true);
    avatarAnimator->SetAvatar(model);
    Step();

    EXPECT_EQ(animator.GetAvatar(), model);
    EXPECT_EQ(animator.GetFloat("speed"), 1.5f);
    EXPECT_EQ(animator.GetInteger("mood"), 2);
    EXPECT_TRUE(animator.GetBool("sitting"));
    EXPECT_EQ(ik->root.Get(), &body.FindDescendant("upper2")->GetTransform());
    EXPECT_TRUE(ik->IsEnabled());
    EXPECT_FALSE(head->IsEnabled()) << "the model has no head bone";
    const Vec3 hand = body.FindDescendant("hand2")->GetTransform().Position();
    EXPECT_LT(glm::distance(brush.GetTransform().Position(), hand + Vec3(0, 0, 0.3f)), 1e-4f)
        << "a model's offset";

    // The way back is a second swap, so the parameters have to survive that one too.
    avatarAnimator->ResetAvatar();
    Step();
    EXPECT_EQ(animator.GetFloat("speed"), 1.5f);
    EXPECT_TRUE(head->IsEnabled());
    const Vec3 ourHand = body.FindDescendant("hand")->GetTransform().Position();
    EXPECT_LT(glm::distance(brush.GetTransform().Position(), ourHand + Vec3(0, 0, 0.1f)), 1e-4f)
        << "our own offset";
}

TEST_F(AvatarAnimatorTest, ABodyWithoutAHandLeavesThePaintingArmAloneAndSaysSo) {
    // The upper arm is found but no hand is named, hence the empty tip in the message. Half a
    // chain counts as none: the root is cleared as well. No step is needed, as the rebinding is
    // done by the time SetAvatar returns.
    avatarAnimator->SetAvatar(LoadYaml<Avatar>("!Avatar {bones: {LeftUpperArm: upper2}}"));
    EXPECT_FALSE(ik->IsEnabled());
    EXPECT_FALSE(ik->root);
    EXPECT_EQ(log.Take(LogLevel::Warning, "Missing bone for Paint IK to rebind to. root: upper2, tip: "), 1);
}

} // namespace
} // namespace Marovane::Actors
