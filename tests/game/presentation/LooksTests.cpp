/*
 * Runs the visible and audible side of actors in a stage where time moves only through Step and
 * StepSeconds. Most tests place actors, begin the career, start a gesture, an emotion or a name,
 * let time pass and read the result from the animator, the motor or the labels being drawn. A
 * recurring concern is that temporary effects end cleanly when they overlap, are cancelled or lose
 * their actor halfway. The name tests measure what the camera sees, and RecordedAudio counts calls
 * in place of real sound.
 */
#include "engine/animation/Animator.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/ui/StaysClearOfOthers.h"
#include "engine/ui/text/Label.h"
#include "game/actors/motion/SimpleMotors.h"
#include "game/contracts/emotion/IActorEmotionalStates.h"
#include "game/contracts/items/IItemDatabase.h"
#include "game/contracts/objects/SceneProps.h"
#include "game/presentation/gaze/HeadLook.h"
#include "game/presentation/gestures/GestureResolvers.h"
#include "game/presentation/hints/ActorHoverName.h"
#include "game/presentation/hints/MonoActorHoverName.h"
#include "game/presentation/items/NewItemAnimationController.h"
#include "game/presentation/sounds/AudioPlayers.h"
#include "game/presentation/steps/CharacterAnimationEventBroadcaster.h"
#include "game/presentation/steps/IKFootPlacement.h"
#include "game/presentation/talk/Voices.h"
#include "support/ActorStage.h"

#include <gtest/gtest.h>

namespace Marovane::Presentation {

namespace {

using Actors::ActorEntity;
using namespace EmotionIdConsts;
using Looks = Actors::ActorStage;

// Shared by the tests so that an emotion is popped with the same source with which it was pushed.
constexpr EmotionSource conversation{4, 30};

// The animator sits on the first child of the actor's object, not on the object itself.
Animator& AnimatorOf(const ActorEntity& actor) {
    return actor.Owner().Child(0).RequireComponent<Animator>();
}

TEST_F(Looks, SadnessShowsAndSlowsAndEndsEvenUnderAnotherMotor) {
    ActorEntity& baker = Place("townspeople/Pia", {0, 0, -4});
    BeginCareer();
    const float usualSpeed = baker.Motor().MaxVelocity();

    Inject::Get<IActorEmotionalStates>()->PushEmotion(baker.Id(), EmotionSad, conversation);
    Step(2);
    EXPECT_TRUE(AnimatorOf(baker).GetBool("sad"));
    EXPECT_TRUE(AnimatorOf(baker).GetBool("isSad"));
    EXPECT_LT(baker.Motor().MaxVelocity(), usualSpeed);

    // The emotion ends while another motor is in charge. Its slowing belongs to the baker's own
    // motor, so it must be lifted there; undoing it on the current motor would leave the baker
    // slow once the override is popped.
    const auto hold = baker.PushModuleOverride();
    hold->Override({std::make_shared<Actors::ImmobileActorMotor>(baker.GetTransform())});
    Inject::Get<IActorEmotionalStates>()->PopEmotion(baker.Id(), EmotionSad, conversation);
    Step(2);
    hold->Pop();

    EXPECT_FALSE(AnimatorOf(baker).GetBool("sad"));
    EXPECT_FALSE(AnimatorOf(baker).GetBool("isSad"));
    // Exact equality, as the old speed has to be restored and not merely approached; a small error
    // would grow with each emotion.
    EXPECT_EQ(baker.Motor().MaxVelocity(), usualSpeed);
}

TEST_F(Looks, GainsHoldTheActorAndLetGoHoweverTheyEnd) {
    ActorEntity& player = Place("Player", {0, 0, -4});
    BeginCareer();
    // Gaining swaps in another motor, so comparing addresses tells whether the actor is still
    // held.
    const IActorMotor* ownMotor = &player.Motor();
    auto& gains = player.Owner().RequireComponent<NewItemAnimationController>();
    const GainItemsMessage message{.itemsToGain = ItemStack(ItemId(1)), .fancyFlair = true};

    const auto first = gains.Resolve(message);
    StepSeconds(0.5);
    const auto second = gains.Resolve(message);
    // Cancelling the first gain while the second is pending must neither finish it at once nor
    // free the actor early.
    first->Cancel();
    EXPECT_FALSE(first->IsDone());
    EXPECT_NE(&player.Motor(), ownMotor);
    EXPECT_TRUE(AnimatorOf(player).GetBool("gainingItem"));

    ASSERT_TRUE(StepUntil([&] { return first->IsDone() && second->IsDone(); }, 300));
    EXPECT_EQ(&player.Motor(), ownMotor);

    StepSeconds(1);
    // The gain is cut off halfway by switching the actor off. The motor is checked without a step
    // in between, so it must be handed back during SetActive itself.
    gains.Resolve(message);
    StepSeconds(0.5);
    player.Owner().SetActive(false);
    EXPECT_EQ(&player.Motor(), ownMotor);
    EXPECT_FALSE(AnimatorOf(player).GetBool("gainedItem"));
}

TEST_F(Looks, AnActorSwitchedOffInMidGestureComesBackWhole) {
    ActorEntity& baker = Place("townspeople/Pia", {0, 0, -4});
    BeginCareer();
    auto& waves = baker.Owner().RequireComponent<WaveMessageResolver>();

    // The wave, the sulk and the emotion are given 5 s, but only about one passes before the actor
    // is switched off, so they are ended by that and not by running out.
    const auto wave = waves.Resolve({.duration = 5});
    const auto chatter = baker.Owner().RequireComponent<ChatterResolver>().Resolve({});
    StepSeconds(0.5);
    EXPECT_TRUE(AnimatorOf(baker).GetBool("isWaving"));
    EXPECT_TRUE(AnimatorOf(baker).GetBool("talking"));

    const auto sulk = baker.Owner().RequireComponent<SulkMessageResolver>().Resolve({.duration = 5});
    const auto emotion = baker.Owner().RequireComponent<TriggerEmotionResolver>().Resolve(
        {.emotionId = EmotionShocked, .emotionSource = conversation, .duration = 5});
    StepSeconds(0.5);
    EXPECT_TRUE(AnimatorOf(baker).GetBool("shocked"));

    baker.Owner().SetActive(false);
    Step(2);
    // The replies stay owned by the variables above; the list only borrows them so that four
    // different results can be checked in one loop.
    for (const IWaitable<>* reply :
         std::initializer_list<const IWaitable<>*>{wave.get(), chatter.get(), sulk.get(), emotion.get()})
        EXPECT_TRUE(reply->IsDone()) << "a caller would wait for ever";

    baker.Owner().SetActive(true);
    Step(2);
    EXPECT_FALSE(AnimatorOf(baker).GetBool("isWaving"));
    EXPECT_FALSE(AnimatorOf(baker).GetBool("talking"));
    EXPECT_FALSE(AnimatorOf(baker).GetBool("shocked"));

    // A fresh wave shows that the resolver itself has recovered: it must neither report itself
    // done at once nor stay busy with the interrupted one.
    const auto again = waves.Resolve({.duration = 1});
    EXPECT_FALSE(again->IsDone());
    StepSeconds(1.2);
    EXPECT_TRUE(again->IsDone());
}

TEST_F(Looks, ADoorLockedDuringItsDelayKeepsBlocking) {
    GameObject& object = SpawnYaml("components: [!Animator {}, !NavMeshObstacle {}, !OpenableDoor {locked: "
                                   "true, blockerDelay: 1, obstacle: .}]");
    auto& door = object.RequireComponent<IOpenableDoor>();
    const auto& obstacle = object.RequireComponent<NavMeshObstacle>();

    door.UnlockDoor();
    StepSeconds(0.5);
    // The blocker would go 1 s after the unlocking. Locking at 0.5 s has to call that off, so at
    // 1.5 s the obstacle still stands. The second unlocking starts a full new delay.
    door.LockDoor();
    StepSeconds(1);
    EXPECT_TRUE(obstacle.IsEnabled());

    door.UnlockDoor();
    StepSeconds(1.1);
    EXPECT_FALSE(obstacle.IsEnabled());
}

TEST_F(Looks, AHeadTurnsToWhoeverIsInFrontUnlessItsOwnerIsMoved) {
    const ActorEntity& baker = Place("townspeople/Pia", {0, 0, -6});
    ActorEntity& critic = Place("townspeople/Zenobia", {1.5f, 0, -4});
    BeginCareer();
    const auto turn = [&] {
        StepSeconds(1);
        // Flattening the gaze onto the ground leaves out nodding. The result is signed, positive
        // towards the critic's side.
        const Vec3 gaze = AnimatorOf(baker).BoneTransform(HumanBone::Head)->Forward();
        return SignedAngle(baker.GetTransform().Forward(), ProjectOnPlane(gaze, Axis::up), Axis::up);
    };

    // The critic stands 1.5 to the side and 2 ahead, about 37 degrees. The head turns a good part
    // of the way there, and the wide tolerance leaves room for the animation.
    EXPECT_NEAR(turn(), 24.0f, 7.0f);

    Inject::Get<IActorEmotionalStates>()->PushEmotion(baker.Id(), EmotionHopeful, conversation);
    EXPECT_NEAR(turn(), 0.0f, 10.0f);

    // The emotion is taken away first, so that the head looking straight ahead can be put down to
    // the critic now standing behind the baker.
    Inject::Get<IActorEmotionalStates>()->PopEmotion(baker.Id(), EmotionHopeful, conversation);
    critic.Motor().Teleport({1.5f, 0, -8}, noRotation, true);
    EXPECT_NEAR(turn(), 0.0f, 10.0f);
}

TEST_F(Looks, LabelsComeBackVisibleAndFlashesLeaveNoColour) {
    const ActorEntity& baker = Place("townspeople/Pia", {0, 0, -4});
    BeginCareer();
    auto& name = baker.Owner().RequireComponent<ActorHoverName>();
    const auto isBright = [&] {
        return std::ranges::any_of(
            baker.Owner().GetComponentsInChildren<MeshRenderer>(),
            [](MeshRenderer* part) { return part->SlotProperties(0).HasProperty("_BaseColor"); });
    };
    const auto shownLabels = [] {
        std::vector<Label*> labels;
        for (Renderer* renderer : Renderer::All()) {
            if (auto* label = renderer->Owner().GetComponent<Label>(); label && label->IsEnabled())
                labels.push_back(label);
        }
        return labels;
    };

    name.Beep();
    StepSeconds(1.9);
    EXPECT_TRUE(isBright());
    EXPECT_EQ(shownLabels().size(), 1u);

    name.ClickHighlight();
    // The click removes the name at once, without a step, while its flash on the body still has to
    // run out.
    EXPECT_TRUE(shownLabels().empty());
    StepSeconds(1.1);
    EXPECT_FALSE(isBright());

    name.ShowHoverName(false);
    // The second call must not add a second label; the count below would be 2.
    name.ShowHoverName(false);
    Step();
    ASSERT_EQ(shownLabels().size(), 1u);
    EXPECT_EQ(shownLabels()[0]->Text(), "Pia");
    EXPECT_EQ(shownLabels()[0]->GetColor(), Color::white);
    EXPECT_GT(shownLabels()[0]->GetTransform().Position().y, 2.0f);
}

TEST_F(Looks, APersonPointedAtWhileNearShowsTheirNameOnce) {
    const ActorEntity& baker = Place("townspeople/Pia", {0, 0, -4});
    SpawnYaml("{position: [0, 1.8, -12], components: [!Camera {}, !MainViewport {}]}");
    BeginCareer();
    auto& name = baker.Owner().RequireComponent<ActorHoverName>();
    const auto seen = [] {
        std::vector<float> shades;
        for (Renderer* renderer : Renderer::All()) {
            const auto* label = renderer->Owner().GetComponent<Label>();
            // Fully faded labels are left out, so the vectors compared below tell both how
            // strongly the name shows and that it shows once.
            if (label && label->IsEnabled() && label->Text() == "Pia" && label->GetColor().a > 0.0f)
                shades.push_back(label->GetColor().a);
        }
        return shades;
    };

    const auto near = name.BeginProximityHint();
    near->Fade(0.6f);
    StepSeconds(1);
    EXPECT_EQ(seen(), std::vector{0.6f});

    name.ShowHoverName(false);
    Step();
    EXPECT_EQ(seen(), std::vector{1.0f}) << "the stronger of the two";

    // The hint at 0.6 was only outdone by the pointer, not replaced, so it shows again when the
    // pointer leaves.
    name.HideHoverName();
    Step();
    EXPECT_EQ(seen(), std::vector{0.6f});
}

TEST_F(Looks, ANameFadesBehindAWallAndComesBackInTheOpen) {
    const ActorEntity& baker = Place("townspeople/Pia", {0, 0, -4});
    SpawnYaml("{position: [0, 1.8, -12], components: [!Camera {}, !MainViewport {}]}");
    const auto wall = [] {
        // The wall stands midway between the camera at z -12 and the baker at z -4, and at 4 by 4
        // it covers the line to the name.
        return &SpawnYaml(
            "{layer: Walls, position: [0, 1.5, -8], components: [!BoxCollider {size: [4, 4, 0.3]}]}");
    };
    GameObject* standing = wall();
    BeginCareer();

    baker.Owner().RequireComponent<ActorHoverName>().ShowHoverName(false);
    const auto shade = [] {
        const auto named = [](Renderer* renderer) {
            const auto* label = renderer->Owner().GetComponent<Label>();
            return label && label->IsEnabled() && label->Text() == "Pia";
        };
        const auto found = std::ranges::find_if(Renderer::All(), named);
        // The -1 keeps a name that is not there at all apart from one that is there but fully
        // faded, which gives 0.
        return found == Renderer::All().end() ? -1.0f : (*found)->Owner().GetComponent<Label>()->GetColor().a;
    };
    Step();
    EXPECT_EQ(shade(), 0.0f) << "a name that is first shown behind a wall does not flash";

    standing->Destroy();
    StepSeconds(0.3);
    EXPECT_EQ(shade(), 1.0f);

    standing = wall();
    // One step after the wall returns, the name has only begun to fade; 0.3 s is enough for all of
    // it.
    Step();
    EXPECT_GT(shade(), 0.9f) << "it fades, rather than blinks";
    StepSeconds(0.3);
    EXPECT_EQ(shade(), 0.0f);
}

/// In shares of the view's height, where a shown name's characters fall, each as wide as its advance and as
/// high as its line.
Rect DrawnName(std::string_view name) {
    const auto viewport = Inject::Get<IViewport>();
    // Viewport points run from 0 to 1 both ways, so x is multiplied by the aspect ratio to measure
    // both axes in view heights: at 16:9 the middle, 0.5, becomes 0.89.
    const Vec2 units(viewport->AspectRatio(), 1.0f);
    // Starts inside out, so the first corner sets both bounds. If no enabled label has this text,
    // the result stays inside out, and callers should ask only for names that are shown.
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high(std::numeric_limits<float>::lowest());
    for (Renderer* renderer : Renderer::All()) {
        auto* label = renderer->Owner().GetComponent<Label>();
        if (!label || !label->IsEnabled() || label->Text() != name)
            continue;
        for (const PlacedCharacter& character : label->Layout().Characters()) {
            // Two opposite corners are enough as long as labels stand upright in the view.
            for (const Vec2 corner : {character.box.Min(), character.box.Max()}) {
                const Vec3 world = label->GetTransform().TransformPoint(Vec3(corner, 0.0f));
                const Vec2 seen = viewport->WorldToViewportPoint(world) * units;
                low = glm::min(low, seen);
                high = glm::max(high, seen);
            }
        }
    }
    return Rect::FromMinMax(low, high);
}

TEST_F(Looks, TwoNamesSideBySideReadApartOrOneAboveTheOther) {
    SpawnYaml("{position: [0.5, 1.8, -12], components: [!Camera {}, !MainViewport {}]}");
    Transform& baker = SpawnYaml("position: [0, 0, -4]").GetTransform();
    Transform& critic = SpawnYaml("position: [3, 0, -4]").GetTransform();
    BeginCareer();
    const auto names = Inject::Get<IActorHoverName>();
    const auto bakerName = names->GetTemporary();
    const auto criticName = names->GetTemporary();
    bakerName->SetFocus(&baker, true, "Pia", 1.5f);
    criticName->SetFocus(&critic, true, "Zenobia", 1.5f);
    Step();
    // At 3 m the two do not disturb each other, which gives the undisturbed place that Pia is
    // compared with later.
    const Rect alone = DrawnName("Pia");
    Rect before = DrawnName("Zenobia");
    EXPECT_NEAR(before.y, alone.y, 0.05f * alone.height) << "a new name shows at its place at once";

    const struct {
        const char* name;
        float apart; ///< In metres, side by side: at 1.05 the lines of the two names would just touch.
        bool risesOne;
    } cases[] = {
        {"shoulder to shoulder", 0.1f, true},
        {"lines that just touch", 1.05f, true},
        {"a word's space between them, which reads as one name", 1.15f, true},
        {"well apart, both stay over their heads", 2.5f, false},
    };
    // The cases build on each other: before carries Zenobia's last height into the next one, so
    // their order decides which of them have to glide.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        critic.SetPosition({c.apart, 0, -4});
        Step();
        const float underWay = DrawnName("Zenobia").y;
        StepSeconds(0.5);
        const Rect pia = DrawnName("Pia");
        const Rect zenobia = DrawnName("Zenobia");
        // Only a change of height is judged as a movement. Where she is already raised from the
        // case before, there is nothing to glide.
        if (std::abs(zenobia.y - before.y) > 0.5f * pia.height) {
            EXPECT_GT(std::abs(underWay - before.y), 0.0f) << "it sets off at once";
            EXPECT_GT(std::abs(zenobia.y - underWay), 0.5f * pia.height) << "and glides, rather than jumps";
        }
        before = zenobia;

        const float line = pia.height;
        EXPECT_NEAR(pia.y, alone.y, 0.05f * line) << "the lower one keeps its place";
        // The two count as side by side when their heights overlap. Then they need half a line
        // between them sideways; otherwise a quarter of a line upwards.
        const bool sideBySide = zenobia.y < pia.Max().y && pia.y < zenobia.Max().y;
        EXPECT_EQ(sideBySide, !c.risesOne);
        if (sideBySide)
            EXPECT_GE(std::max(zenobia.x - pia.Max().x, pia.x - zenobia.Max().x), 0.5f * line);
        else
            EXPECT_GE(zenobia.y - pia.Max().y, 0.25f * line) << "clear of the other, outlines and all";
    }
}

// A name far off grows so that it still reads, as a speech bubble's line does, and is laid out at the size that it is
// drawn from its first frame: two far names side by side read apart at once. A near one keeps the size it was given.
TEST_F(Looks, AFarNameGrowsToReadAndIsLaidOutAtThatSize) {
    const Camera& eye =
        SpawnYaml("{tag: MainCamera, position: [0, 1.8, -12], components: [!Camera {}, !MainViewport {}]}")
            .RequireComponent<Camera>();
    Transform& near = SpawnYaml("position: [-1, 0, -4]").GetTransform();
    Transform& baker = SpawnYaml("position: [0, 0, 60]").GetTransform();
    Transform& critic = SpawnYaml("position: [2, 0, 60]").GetTransform();
    BeginCareer();
    const auto names = Inject::Get<IActorHoverName>();
    const auto nearName = names->GetTemporary();
    const auto bakerName = names->GetTemporary();
    const auto criticName = names->GetTemporary();
    nearName->SetFocus(&near, true, "Ottavia", 1.5f);
    bakerName->SetFocus(&baker, true, "Pia", 1.5f);
    criticName->SetFocus(&critic, true, "Zenobia", 1.5f);
    Step();

    // Pixels a point, as the screens count them, on a display whose shorter side is 720.
    const auto pixelsAPoint = [&](std::string_view name) {
        for (Renderer* renderer : Renderer::All()) {
            const auto* label = renderer->Owner().GetComponent<Label>();
            if (!label || !label->IsEnabled() || label->Text() != name)
                continue;
            const Vec3 place = label->GetTransform().Position();
            // One unit of the label's own height, taken to world size and laid along the camera's
            // up axis, so its length on the screen is the size of one point.
            const Vec3 point = eye.GetTransform().Up() * label->GetTransform().LossyScale().y;
            const float pixels = glm::distance(Vec2(eye.WorldToScreenPoint(place + point)),
                                               Vec2(eye.WorldToScreenPoint(place)));
            // Scales to a shorter side of 720, so the result does not depend on the window: half a
            // pixel in a view 1080 high counts as 0.5 * 720 / 1080 = 0.333.
            return pixels * 720.0f / float(std::min(eye.PixelSize().x, eye.PixelSize().y));
        }
        // A name that is not shown fails the checks below, as both expect more than 0.
        return 0.0f;
    };
    const Rect pia = DrawnName("Pia");
    const Rect zenobia = DrawnName("Zenobia");
    // Both stand 72 m from the camera but only 2 m apart, and one step has passed, so there was no
    // time to glide away from an overlap.
    EXPECT_FALSE(pia.Overlaps(zenobia)) << "side by side at " << pia.x << " and " << zenobia.x;
    EXPECT_NEAR(pixelsAPoint("Pia"), 0.333f, 0.002f);
    EXPECT_GT(pixelsAPoint("Ottavia"), 0.5f);
    for (Renderer* renderer : Renderer::All()) {
        const auto* label = renderer->Owner().GetComponent<Label>();
        if (label && label->Text() == "Ottavia")
            EXPECT_EQ(label->GetTransform().LossyScale(), Vec3(0.011f)) << "a near name keeps its given size";
    }
}

// A speech bubble that stands over a name, as one brought in from an edge may, does not cover it: it rises just
// clear of it.
TEST_F(Looks, ASpeechBubbleRisesClearOfANameThatItWouldCover) {
    SpawnYaml("{tag: MainCamera, position: [0, 1.8, -12], components: [!Camera {}, !MainViewport {}]}");
    Transform& baker = SpawnYaml("position: [0, 0, -4]").GetTransform();
    // At a scale of 0.01 the bubble measures 2 m by 1 m. Only its Body moves aside; the canvas
    // around it stays at its place over the baker.
    GameObject& bubble = SpawnYaml(R"(
position: [0.3, 1.4, -4]
rect: {size: [200, 100]}
scale: 0.01
components: [!Canvas {mode: World, takesInput: false}]
children: [{name: Body, rect: Fill, components: [!Panel {}, !StaysClearOfOthers {}]}])");
    BeginCareer();
    const auto name = Inject::Get<IActorHoverName>()->GetTemporary();
    name->SetFocus(&baker, true, "Pia", 1.5f);
    StepSeconds(0.5);

    const auto viewport = Inject::Get<IViewport>();
    const Vec2 units(viewport->AspectRatio(), 1.0f);
    // Takes the lowest of the four corners, in the same view heights that DrawnName uses, so the
    // two can be compared directly.
    float bottom = std::numeric_limits<float>::max();
    for (const Vec3& corner : bubble.Child(0).RequireComponent<RectTransform>().WorldCorners())
        bottom = std::min(bottom, (viewport->WorldToViewportPoint(corner) * units).y);
    const Rect pia = DrawnName("Pia");
    EXPECT_GT(bubble.Child(0).RequireComponent<StaysClearOfOthers>().Offset().y, 0.0f);
    EXPECT_GT(bottom, pia.Max().y) << "from " << pia.y;
    // The upper bound of one line keeps a bubble from passing by flying far off.
    EXPECT_LT(bottom, pia.Max().y + pia.height) << "just clear of it";
}

TEST(HoverNames, StayWithinTheViewAndTheUpperOfTwoRisesClearOfTheLower) {
    // A world that lies flat on the view, a unit of it to a viewport unit.
    const auto at = [](float x, float y) {
        return HoverName::Footprint{.position = {x, y, 0.0f},
                                    .centre = {x, y},
                                    .half = {0.05f, 0.02f},
                                    .right = Axis::right,
                                    .up = Axis::up,
                                    .isInView = true};
    };
    // Each name is 0.1 wide and 0.04 high. The first two stick out of the view, the third stands
    // alone and the last three overlap.
    std::vector<HoverName::Footprint> names{at(0.99f, 0.3f), at(0.5f, 0.995f), at(0.2f, 0.5f),
                                            at(0.5f, 0.5f),  at(0.52f, 0.51f), at(0.48f, 0.505f)};
    LayOutHoverNames(names);

    const auto find = [&](float x) {
        // Laying out reorders the names from the lowest up, so they are found by x and not by
        // index. Two of them share x 0.5, and the lower is met first.
        return *std::ranges::find_if(names,
                                     [&](const auto& name) { return std::abs(name.centre.x - x) < 0.01f; });
    };
    // The edge keeps a margin of 0.015: 1 - 0.015 - 0.05 = 0.935, and at the top 1 - 0.015 - 0.02
    // = 0.965.
    EXPECT_NEAR(find(0.935f).position.x, 0.935f, 1e-5f) << "into the right edge";
    EXPECT_NEAR(find(0.935f).centre.y, 0.3f, 1e-5f);
    EXPECT_NEAR(names.back().centre.y, 0.965f, 1e-5f) << "under the top edge";
    EXPECT_NEAR(find(0.2f).centre.y, 0.5f, 1e-5f) << "one that is clear of the others stays";
    EXPECT_NEAR(find(0.5f).centre.y, 0.5f, 1e-5f) << "the lowest of a crowd stays";
    // Clearing a name takes its height of 0.04 and a gap of 0.004, so the next stands at 0.5 +
    // 0.044 = 0.544 and the one above it at 0.588.
    EXPECT_NEAR(find(0.48f).centre.y, 0.544f, 1e-5f);
    EXPECT_NEAR(find(0.52f).centre.y, 0.588f, 1e-5f) << "it rose past both of the others";
    // The world position has to follow the centre, since that is where the label is drawn.
    EXPECT_NEAR(find(0.52f).position.y, 0.588f, 1e-5f);
}

TEST_F(Looks, OnlyThePlayerHearsTheGroundChange) {
    SpawnYaml(R"(
        children:
          - components: [!BoxCollider {center: [-5, 0, -6], size: [10, 0.04, 8]},
                         !SurfaceMaterialTag {surfaceMaterial: people/Surfaces/Wood}]
          - components: [!BoxCollider {center: [5, 0, -6], size: [10, 0.04, 8]},
                         !SurfaceMaterialTag {surfaceMaterial: people/Surfaces/Grass}])");
    // Both start at x -4 on wood and walk 8 m to x 4, crossing onto grass at 0. They differ in
    // depth, so that they do not get in each other's way.
    ActorEntity* const walkers[] = {&Place("Player", {-4, 0, -4}), &Place("townspeople/Pia", {-4, 0, -7})};
    BeginCareer();

    std::set<std::string> heard[2];
    for (const int i : {0, 1}) {
        auto& events = AnimatorOf(*walkers[i]).Owner().RequireComponent<CharacterAnimationEventBroadcaster>();
        // The index is captured by value, as the callback runs long after the loop has moved on.
        // The set ignores repeated steps on one surface.
        events.onFootstep.Add(&events, [&heard, i](Vec3, const ISurfaceMaterialDefinition& surface, float) {
            heard[i].insert(dynamic_cast<const Asset&>(surface).Name());
        });
        walkers[i]->Motor().SetTarget(walkers[i]->Position() + Vec3(8, 0, 0));
    }
    StepSeconds(6);

    EXPECT_EQ(heard[0], (std::set<std::string>{"Grass", "Wood"}));
    EXPECT_EQ(heard[1], (std::set<std::string>{"Wood"}));
}

TEST_F(Looks, EachFootStandsOnItsOwnStep) {
    const ActorEntity& player = Place("Player", {0, 0, -4});
    BeginCareer();
    Animator& animator = AnimatorOf(player);
    const Transform& left = *animator.BoneTransform(HumanBone::LeftFoot);
    const Transform& right = *animator.BoneTransform(HumanBone::RightFoot);

    GameObject& step = SpawnYaml("components: [!BoxCollider {size: [0.15, 0.3, 0.4]}]");
    // The step is centred on the ground below the right foot, so half of its 0.3 shows and its top
    // is at 0.15. It is only 0.15 wide, which leaves the left foot on the floor.
    step.GetTransform().SetPosition(ProjectOnPlane(right.Position(), Axis::up));
    animator.Owner().RequireComponent<IKFootPlacement>().Activate();
    StepSeconds(0.5);

    // The foot bone sits about 0.115 above the sole's ground; the right one is higher by the step,
    // 0.115 + 0.15 = 0.265.
    EXPECT_NEAR(left.Position().y, 0.115f, 0.02f);
    EXPECT_NEAR(right.Position().y, 0.265f, 0.02f);
}

/// Writes down what is done with its instances.
class RecordedAudio final : public PlayableAudio {
public:
    // The counters are mutable because the interface spawns instances through a const method, and
    // the instances hold only a const reference to this record, which must outlive them.
    mutable std::map<std::string, float, std::less<>> parameters;
    mutable int playing = 0;
    mutable int releases = 0;

    void PlayOneShot() const override {}
    void PlayOneShot(const Vec3&) const override {}
    void PlayOneShotAttached(const Transform&) const override {}
    std::unique_ptr<IAudioInstance> SpawnInstance() const override {
        return std::make_unique<Instance>(*this);
    }

private:
    struct Instance final : IAudioInstance {
        explicit Instance(const RecordedAudio& record) : record(record) {}

        // The state queries answer false whatever was called, so a player cannot lean on them and
        // has to remember for itself what it started.
        bool IsPlaying() const override { return false; }
        bool IsPaused() const override { return false; }
        bool IsStopped() const override { return false; }
        void AttachTo(const Transform&) override {}
        void SetPosition(const Vec3&) override {}
        bool GetParameter(std::string_view, float&) const override { return false; }
        float GetPosition() const override { return 0.0f; }
        void Pause() override {}
        void UnPause() override {}
        void Play() override { ++record.playing; }
        // Counts down without a check, so a stop too many shows as a negative number.
        void Stop(bool) override { --record.playing; }
        void Release() override { ++record.releases; }

        bool SetParameter(std::string_view name, float value) override {
            record.parameters[std::string(name)] = value;
            return true;
        }

        const RecordedAudio& record;
    };
};

TEST_F(Looks, ALoopIsNeitherLostNorReleasedTwice) {
    const auto audio = std::make_shared<RecordedAudio>();
    auto& loop = GameObject::Create("Loop").AddComponent<SpatializedLoopPlayer>();
    loop.audio = audio;

    loop.StartSound();
    // The second start replaces the running instance with a new one. The sound still plays once,
    // and each of the two instances has to be released.
    loop.StartSound();
    EXPECT_EQ(audio->playing, 1);

    loop.StopSound();
    // Nothing is left to stop here; a second release would raise the count below to 3.
    loop.StopSound();
    EXPECT_EQ(audio->playing, 0);
    EXPECT_EQ(audio->releases, 2);
}

TEST_F(Looks, ALineIsColouredByItsEmotionAndAMissingVoiceIsSilent) {
    ActorEntity& baker = Place("townspeople/Pia", {0, 0, -4});
    const auto audio = std::make_shared<RecordedAudio>();
    const auto voice = std::make_shared<ActorVoiceConfig>();
    voice->actor = baker.definition;
    voice->dialogueAudio = audio;

    const auto town = Assets::Load<FilteredVoicePlayerConfig>("people/Voices/Dialogue");
    FilteredVoicePlayerConfig config = *town;
    // The test's voice goes to the front of a copy of the loaded config, so it is met before the
    // others for this actor.
    config.configs.insert(config.configs.begin(), voice);
    const auto player = config.Create();

    // The voice has audio for dialogue but none for comments, so a comment must pass silently
    // instead of failing.
    player->PlayComment(baker, EmotionSad);
    EXPECT_EQ(audio->playing, 0);

    player->PlaySpeak(baker, EmotionSad, 2, 30, true);
    // Takes its type from the recorded map, whose comparator differs from the default one; a plain
    // map of strings to floats could not be compared with it.
    const decltype(audio->parameters) expected{
        {"DialogueEmotion", -1}, {"SpeakNumber", 2}, {"DialogueLength", 30}, {"IsQuestion", 1}};
    EXPECT_EQ(audio->parameters, expected);
    EXPECT_EQ(audio->playing, 1);
}

} // namespace

} // namespace Marovane::Presentation
