/*
 * Checks the animator by the pose and the calls it leaves behind. The fixture registers two test
 * types, adds four clips under Clips/ and spawns an object whose Probe collects event weights,
 * behaviour notes and level writes, while its first child takes the position tracks. A test
 * supplies a controller in YAML, sets parameters, advances by Update with an exact time or by Step
 * in whole frames, and compares. Later tests put a jointed arm in place of that child and drive it
 * through an avatar, IK passes and constraints.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/RegisterTypes.h"
#include "engine/animation/RigConstraint.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::HasSubstr;

struct Probe : Component, IAnimatorIK {
    static void Describe(TypeBuilder<Probe>& type) {
        type.Field("level", &Probe::level);
        type.Method("SetLevel", &Probe::SetLevel);
        type.Method("OnStep", &Probe::OnStep);
        type.Method("OnEnd", &Probe::OnEnd);
    }

    // Counts calls as well as storing the value, so that a test can tell a held value from one
    // that is set again to the same number.
    void SetLevel(float value) {
        level = value;
        ++levelWrites;
    }
    void OnStep(const AnimationEvent& event) { steps.push_back(event.weight); }
    void OnEnd() { onEnd(); }
    void OnAnimatorIK(IKPass& pass) override { onIK(pass); }

    float level = 2.0f;
    int levelWrites = 0;
    std::vector<float> steps;
    std::vector<std::string> notes;
    Delegate<void()> onEnd;
    Delegate<void(IKPass&)> onIK;
};

// Reports into the Probe beside the animator it is called with. The count of entries lives in the
// instance, so "enter 2" means that a state was entered again with the same behaviour object.
struct Note : StateBehaviour {
    static void Describe(TypeBuilder<Note>& type) { type.Field("name", &Note::name).Shorthand(); }

    void OnStateEnter(Animator& animator) override { Write(animator, fmt::format("enter {}", ++entries)); }
    void OnStateExit(Animator& animator) override { Write(animator, "exit"); }
    void OnDestroy(Animator& animator) override { Write(animator, "destroy"); }

    void Write(Animator& animator, const std::string& what) const {
        animator.Owner().RequireComponent<Probe>().notes.push_back(name + " " + what);
    }

    std::string name;
    int entries = 0;
};

class AnimatorTest : public EngineTest {
protected:
    AnimatorTest() {
        RegisterAnimationTypes(Types());
        Types().Add<Probe>("Probe");
        Types().Add<Note>("Note");
        // Right and Up move along different axes, so the share of each can be read from one
        // component of the offset. Their events sit at opposite ends of the loop, at 0 and at 1.
        Assets::AddYaml("Clips", R"(
--- !AnimationClip {assetName: Right, loops: true, tracks: {Part: {position: [4, 0, 0]}}, length: 1, events: {0: OnStep}}
--- !AnimationClip {assetName: Up, loops: true, tracks: {Part: {position: [0, 8, 0]}}, length: 1, events: {1: OnStep}}
--- !AnimationClip {assetName: Still, tracks: {Part: {position: 0}}}
--- !AnimationClip {assetName: Rise, tracks: {.: {level: {0: 0, 1: 10}, ease: Linear}}, events: {1: OnEnd}}
)");
    }

    // The controller text is joined directly to its tag, so it must begin with a space or a line
    // break. The children need at least one entry, because the first becomes part. Another call
    // points probe and part at the new object.
    Animator& Spawn(const std::string& controller,
                    const std::string& children = "[{name: Part, position: 1}]") {
        GameObject& object = SpawnYaml("{components: [!Animator {}, !Probe {}], children: " + children + "}");
        probe = object.GetComponent<Probe>();
        part = &object.Child(0).GetTransform();

        auto& animator = object.RequireComponent<Animator>();
        animator.SetController(LoadYaml<AnimatorController>("!AnimatorController" + controller));
        return animator;
    }

    // Position tracks add to the pose at rest, which is 1 on each axis for the default child.
    // Right thus puts it at (5, 1, 1), an offset of (4, 0, 0).
    void ExpectOffset(Vec3 expected) const {
        const Vec3 offset = part->LocalPosition() - 1.0f;
        EXPECT_LT(glm::distance(offset, expected), 1e-4f) << offset.x << ", " << offset.y << ", " << offset.z;
    }

    Probe* probe = nullptr;
    Transform* part = nullptr;
};

TEST_F(AnimatorTest, AnInterruptedFadeCarriesOnFromWhereItWasAndEndsAtRest) {
    Animator& animator = Spawn(R"(
parameters: {mode: Int}
states: {Right: Clips/Right, Up: Clips/Up, Empty: ~}
transitions:
  - {to: Up, when: mode == 1, fade: 1}
  - {to: Empty, when: mode > 1, fade: 1})");
    animator.Update(0.1f);
    ExpectOffset({4, 0, 0});

    animator.SetInteger("mode", 1);
    animator.Update(0.5f);
    // Half of Right's 4 and half of Up's 8.
    ExpectOffset({2, 4, 0});
    EXPECT_FLOAT_EQ(animator.TransitionTime(), 0.5f);

    animator.SetInteger("mode", 2);
    // An update of no length starts the second fade without advancing it, so the pose must not
    // jump.
    animator.Update(0.0f);
    ExpectOffset({2, 4, 0});
    animator.Update(0.5f);
    // The interrupted fade runs on beneath the new one: by now it has reached Up's (0, 8, 0), and
    // the fade to Empty halves that. A pose frozen at the interruption would give (1, 2, 0).
    ExpectOffset({0, 4, 0});
    animator.Update(0.5f);
    EXPECT_FALSE(animator.IsInTransition());

    // A state without a clip still has the rest pose written, which undoes a displacement from
    // outside.
    part->SetLocalPosition(Vec3(9));
    Step();
    ExpectOffset({0, 0, 0});
}

TEST_F(AnimatorTest, ATriggerWaitsForItsTransitionAndIsUsedOnce) {
    Animator& animator = Spawn(R"(
parameters: {go: Trigger}
states: {Rise: Clips/Rise, Right: Clips/Right}
transitions:
  - {from: Rise, to: Right, when: go, exitTime: 1}
  - {from: Right, to: Rise, when: go})");
    animator.SetTrigger("go");
    // Setting a parameter that the controller does not declare must not throw.
    animator.SetBool("unknown", true);
    StepSeconds(0.5);
    EXPECT_EQ(animator.StateName(), "Rise");
    // One frame of 1/60 s moves the level by about 0.17, so the tolerance forgives a single frame.
    EXPECT_NEAR(probe->level, 5.0f, 0.2f);

    StepSeconds(0.7);
    // The transition used the trigger up. If it were still set, the second transition would lead
    // straight back to Rise.
    EXPECT_EQ(animator.StateName(), "Right");
    // Right has no track for the level, so the field gets back the value it had before Rise moved
    // it.
    EXPECT_EQ(probe->level, 2.0f);

    const int writes = probe->levelWrites;
    Step(5);
    EXPECT_EQ(probe->levelWrites, writes) << "a value that is held is not set again";
}

TEST_F(AnimatorTest, BlendsAndLayersCombine) {
    Animator& animator = Spawn(R"(
parameters: {x: Float, y: Float}
states: {Blend: {blend: [x, y], clips: {Clips/Still: [0, 0], Clips/Right: [1, 0], Clips/Up: [0, 1]}}}
layers:
  - {weight: 0, states: {Up: Clips/Up}}
  - {weight: 0, additive: true, states: {Right: Clips/Right}})");
    // With x at 0.25 the blend takes a quarter of Right's 4. A position past the clips is held to
    // the nearest, and one that is not a number counts as 0. Half an override mixes (4, 0, 0) and
    // (0, 8, 0) into (2, 4, 0), while half an additive layer puts 2 on top of 4.
    const struct {
        const char* name;
        float x, y, over, added;
        Vec3 offset;
    } cases[] = {
        {"between two clips", 0.25f, 0, 0, 0, {1, 0, 0}},
        {"beyond the last", 0, 7, 0, 0, {0, 8, 0}},
        {"not a number", std::nanf(""), 0, 0, 0, {0, 0, 0}},
        {"half overridden", 1, 0, 0.5f, 0, {2, 4, 0}},
        {"half added", 1, 0, 0, 0.5f, {6, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        animator.SetFloat("x", c.x);
        animator.SetFloat("y", c.y);
        // Layer 0 is the controller's own states; the listed layers count from 1.
        animator.SetLayerWeight(1, c.over);
        animator.SetLayerWeight(2, c.added);
        Step();
        ExpectOffset(c.offset);
    }
}

TEST_F(AnimatorTest, EventsFireOnceEachWithTheirClipsWeightWhateverTheFrameLength) {
    // From one frame that spans two and a half loops to frames far shorter than the gap between
    // events.
    for (const int frames : {1, 10, 333}) {
        SCOPED_TRACE(frames);
        Animator& animator = Spawn(R"(
parameters: {x: {kind: Float, value: 0.25}}
states: {Blend: {blend: x, clips: {Clips/Right: 0, Clips/Up: 1}}})");
        for (int i = 0; i < frames; ++i)
            animator.Update(2.5f / frames);

        // In 2.5 s the event at the start of Right falls at 0, 1 and 2, and the one at the end of
        // Up at 1 and 2. Each carries its clip's share of the blend. The order within a long frame
        // is left open.
        EXPECT_THAT(probe->steps, testing::UnorderedElementsAre(0.75f, 0.75f, 0.75f, 0.25f, 0.25f));
    }
}

TEST_F(AnimatorTest, EachAnimatorHasItsOwnBehavioursAndTheirCallsArePaired) {
    Animator& animator = Spawn(R"(
parameters: {open: Bool}
states: {Shut: {behaviours: [!Note shut]}, Open: {behaviours: [!Note open]}}
transitions: [{to: Open, when: open, fade: 1}])");
    GameObject& twin = SpawnYaml("{components: [!Animator {}, !Probe {}]}");
    twin.RequireComponent<Animator>().SetController(animator.Controller());

    animator.SetBool("open", true);
    Step();
    // The fade has barely begun, but Shut was already left when it started, so going inactive must
    // end only Open.
    animator.Owner().SetActive(false);
    animator.Owner().SetActive(true);
    animator.SetBool("open", false);
    Step();
    // Destroys the component and not its object, so that the Probe is still there to take the last
    // notes and to be read.
    animator.DestroyNow();

    EXPECT_THAT(probe->notes, ElementsAre("shut enter 1", "shut exit", "open enter 1", "open exit",
                                          "shut enter 2", "shut destroy", "open destroy"));
    EXPECT_THAT(twin.RequireComponent<Probe>().notes, ElementsAre("shut enter 1"));
}

TEST_F(AnimatorTest, AnEventMaySwapTheControllerOrDestroyTheObject) {
    Animator& animator = Spawn(" {states: {Rise: Clips/Rise}, layers: [{states: {Up: Clips/Up}}]}");
    probe->onEnd = [&] {
        // Swaps the controller from within its own event, about 1 s in; the new clip raises its
        // event 1 s later and destroys the object from there.
        animator.SetController(LoadYaml<AnimatorController>("!AnimatorController {states: {A: Clips/Rise}}"));
        probe->onEnd = [&] { animator.Owner().DestroyNow(); };
    };
    StepSeconds(1.5);
    // The old controller's second layer held the part at Up, so the swap has to bring it back to
    // rest.
    ExpectOffset({0, 0, 0});

    const Handle<Animator> handle = &animator;
    StepSeconds(1);
    EXPECT_FALSE(handle);
}

TEST_F(AnimatorTest, MistakesInDataAreNamed) {
    // Each message must name the culprit or the rule it broke, and not just refuse the data.
    const std::pair<const char*, const char*> cases[] = {
        {"!AnimatorController {states: {Idle: ~}, transitions: [{to: Idel}]}", "the nearest is 'Idle'"},
        {"!AnimatorController {states: {A: ~}, transitions: [{to: A, when: open}]}", "parameter 'open'"},
        {"!AnimatorController {states: {A: ~}, transitions: [{to: A, when: a >= 1}]}",
         "expected a condition"},
        {"!AnimationClip {tracks: {A: {scale: {1: 0, 0.5: 1}}}}", "times must rise"},
        {"!AnimationClip {length: 1, events: {2: OnStep}}", "reach the last key"},
    };
    for (const auto& [yaml, message] : cases)
        EXPECT_THAT([&] { LoadYaml<Asset>(yaml); }, testing::ThrowsMessage<DataError>(HasSubstr(message)));
}

// An arm that was modelled stretched out to the left, with bones that run along their own z.
constexpr const char* arm = R"([{name: upper, rotation: [0, -90, 0], children:
    [{name: lower, position: [0, 0, 1], children: [{name: hand, position: [0, 0, 1]}]}]}, {name: goal}])";
// The stance turns the upper arm by 90 degrees about z, which takes its direction from -x to -y:
// the hand goes from (-2, 0, 0) to (0, -2, 0).
constexpr const char* armAvatar = R"(!Avatar
bones: {LeftUpperArm: upper, LeftLowerArm: lower, LeftHand: hand}
stance: {LeftUpperArm: [0, 0, 90]})";

TEST_F(AnimatorTest, HumanoidTracksMoveABodyWithOtherAxesAndStance) {
    Animator& animator =
        Spawn(" {states: {A: !AnimationClip {tracks: {LeftLowerArm: {rotation: [-90, 0, 0]}}}}}", arm);
    animator.SetAvatar(LoadYaml<Avatar>(armAvatar));
    Step();
    const Transform& hand = *animator.BoneTransform(HumanBone::LeftHand);
    // The clip turns about the body's x axis and not the bone's own. From an elbow at (0, -1, 0)
    // the forearm swings from down to forward, which adds (0, 0, 1).
    EXPECT_LT(glm::distance(hand.Position(), Vec3(0, -1, 1)), 1e-4f) << "hanging, with the forearm forward";
    EXPECT_EQ(animator.BoneTransform(HumanBone::Head), nullptr);

    animator.SetAvatar(nullptr);
    // Without an avatar the track's name matches no object here, and the stance goes too.
    Step();
    EXPECT_LT(glm::distance(hand.Position(), Vec3(-2, 0, 0)), 1e-4f) << "as it was modelled";
}

TEST_F(AnimatorTest, IKReachesWhatItCanAndNeverBuildsUp) {
    Animator& animator = Spawn(" {states: {A: ~}}", arm);
    animator.SetAvatar(LoadYaml<Avatar>(armAvatar));
    const Transform& hand = *animator.BoneTransform(HumanBone::LeftHand);
    // Both bones are 1 long. At a distance of 1.2 the elbow lies 0.6 along the line and 0.8 off
    // it, since 0.36 + 0.64 = 1. Half weight mixes the hanging hand at -2 with a goal at -0.4,
    // which gives -1.2 again. Beyond a reach of 2 the arm is straight.
    const struct {
        const char* name;
        Vec3 goal;
        float weight, hintWeight;
        Vec3 hand, elbow;
    } cases[] = {
        {"the elbow bends backwards", {0, -1.2f, 0}, 1, 0, {0, -1.2f, 0}, {0, -0.6f, -0.8f}},
        {"or towards its hint", {0, 0, 1.2f}, 1, 1, {0, 0, 1.2f}, {-0.8f, 0, 0.6f}},
        {"half way", {0, -0.4f, 0}, 0.5f, 0, {0, -1.2f, 0}, {0, -0.6f, -0.8f}},
        {"out of reach", {0, 0, 9}, 1, 0, {0, 0, 2}, {0, 0, 1}},
        {"let go", {0, 0, 9}, 0, 0, {0, -2, 0}, {0, -1, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        probe->onIK = [&](IKPass& pass) {
            // Each pass starts from the animated hand at -2, not from what the last pass solved;
            // three steps would show a drift.
            EXPECT_NEAR(pass.leftHand.position.y, -2.0f, 1e-4f);
            pass.leftHand = {c.goal, noRotation, {-5, 0, 0}, c.weight, 0, c.hintWeight};
        };
        Step(3);
        EXPECT_LT(glm::distance(hand.Position(), c.hand), 2e-3f);
        EXPECT_LT(glm::distance(hand.Parent()->Position(), c.elbow), 2e-3f);
    }
}

TEST_F(AnimatorTest, ConstraintsCorrectThePoseByTheirWeight) {
    Animator& animator = Spawn(" {states: {A: ~}}", arm);
    animator.SetAvatar(LoadYaml<Avatar>(armAvatar));
    Transform& hand = *animator.BoneTransform(HumanBone::LeftHand);
    Transform& goal = animator.Owner().Child(1).GetTransform();
    goal.SetPositionAndRotation({0, -1, 1}, noRotation);

    auto& reach = goal.Owner().AddComponent<TwoBoneIKConstraint>();
    reach.root = part;
    reach.tip = &hand;
    reach.target = &goal;
    Step();
    EXPECT_LT(glm::distance(hand.Position(), goal.Position()), 1e-3f);

    // Lets the arm hang again, so that the aim below starts from straight down.
    reach.SetEnabled(false);
    auto& aim = goal.Owner().AddComponent<AimConstraint>();
    aim.constrained = part;
    aim.target = &goal;
    aim.maxAngle = 30;
    aim.weight = 0.5f;
    Step(3);
    // The goal lies 45 degrees from straight down, the limit cuts that to 30 and the weight halves
    // it. The shoulder is at the origin, so the hand's position is also the arm's direction.
    EXPECT_THAT(AngleBetween(hand.Position(), -Axis::up), FloatNear(15, 0.1f));
}

} // namespace
} // namespace Engine
