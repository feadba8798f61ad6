/*
 * Follows the cat through its story: when it is shown, how it flees from the player, how it glows,
 * and how it comes back later at the studio. The fixture holds the quest tracker with its ordered
 * states and a player who starts away from the wall. Tests set quests by asset name, run the
 * activator where a scene needs it, step time and read quest states, active flags and positions.
 * The second fixture adds a clock, the homes and the town's cat template, and can tear these down
 * and build them again while the quests stay.
 */
#include "WorldStage.h"
#include "engine/graphics/Renderer.h"
#include "game/activation/Activator.h"
#include "game/contracts/quests/IQuestTracker.h"
#include "game/contracts/world/IActorHomeTracker.h"
#include "game/contracts/world/IGameTime.h"
#include "game/world/cat/CatActivationCondition.h"
#include "game/world/cat/CatTeaseHoverName.h"
#include "game/world/cat/CatTeaseSequence.h"

namespace Marovane::World {
namespace {

QuestState StateOf(const char* name) {
    return Assets::Load<QuestStateConfig>(std::string("quests/States/") + name)->State();
}

class Cat : public WorldStage {
protected:
    Cat() {
        // The progression order is what makes one state later than another. A lossy quest entry
        // needs it, as it accepts its own state and those after it.
        SpawnYaml(R"(
components:
  - !MonoQuestTracker
    defaultQuestState: quests/States/Unstarted
    stateProgressionOrder:
      [quests/States/Unstarted, quests/States/Offered, quests/States/Active, quests/States/Ready, quests/States/Done]
  - !MonoActorRegionTracker {}
)");
        player = &Place("Player", {-6, 0, -6});
        BeginCareer();
    }

    // Takes the quest by its full asset path but the state by its short name, to which StateOf
    // adds the folder.
    static void SetQuest(const char* quest, const char* state) {
        Inject::Get<IQuestTracker>()->SetQuestState(Assets::Load<QuestIdDefinition>(quest)->Id(),
                                                    StateOf(state));
    }
    static QuestState CatState() {
        return Inject::Get<IQuestTracker>()->GetQuestState(
            Assets::Load<QuestIdDefinition>("quests/Cat/Quest")->Id());
    }

    Actors::ActorEntity* player = nullptr;
};

TEST_F(Cat, TheConditionShowsTheCatBetweenItsMilestones) {
    auto& condition = SpawnYaml(R"(
components:
  - !CatActivationCondition
    hiddenUntilStarted: {quest: quests/Pennants/Quest, state: quests/States/Offered, lossy: true}
    thenShowUntilShood: {quest: quests/FirstSale/Quest, state: quests/States/Done}
    thenHideUntilRedemption: {quest: quests/Supplies/Quest, state: quests/States/Done}
    thenShowUntilRejected: {quest: quests/Review/Quest, state: quests/States/Done}
)")
                          .RequireComponent<CatActivationCondition>();
    // The milestones form a chain, and the furthest one reached decides. Pennants at Done passes
    // the lossy Offered and shows the cat, a sale at Active has not reached Done and changes
    // nothing, and a sale at Done hides it. With all four done the last milestone wins, and it
    // hides.
    const struct {
        const char* name;
        const char *pennants, *sale, *supplies, *review;
        bool active;
    } cases[] = {
        {"nothing yet", "Unstarted", "Unstarted", "Unstarted", "Unstarted", false},
        {"started", "Offered", "Unstarted", "Unstarted", "Unstarted", true},
        {"a lossy milestone counts later states", "Done", "Unstarted", "Unstarted", "Unstarted", true},
        {"an exact one does not", "Done", "Active", "Unstarted", "Unstarted", true},
        {"shooed", "Done", "Done", "Unstarted", "Unstarted", false},
        {"redeemed", "Done", "Done", "Done", "Unstarted", true},
        {"rejected outweighs all", "Done", "Done", "Done", "Done", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All four quests are set in each round, so no state is left over from the row before.
        SetQuest("quests/Pennants/Quest", c.pennants);
        SetQuest("quests/FirstSale/Quest", c.sale);
        SetQuest("quests/Supplies/Quest", c.supplies);
        SetQuest("quests/Review/Quest", c.review);
        EXPECT_EQ(condition.IsEligibleForActivation(), c.active);
        // In each case just one of the two answers holds, so the activator is never told to switch
        // the cat on and off at once.
        EXPECT_EQ(condition.IsEligibleForDeactivation(), !c.active);
    }
}

TEST_F(Cat, ItWaitsFleesFromThePlayerAloneAndStopsListeningOnceDestroyed) {
    // Set before the scene is spawned, so that the sequence finds its start condition already met
    // and has to act without a change to listen for.
    SetQuest("quests/Pennants/Quest", "Offered");
    GameObject& scene = SpawnYaml(R"(
position: [4, 0, 4]
components:
  - !CubeRegion {region: town/Regions/CatWall, size: [3, 1, 3]}
  - !CatTeaseSequence
    unavailableWhen: {quest: quests/Pennants/Quest, state: quests/States/Done}
    unstartedWhen: {quest: quests/Pennants/Quest, state: quests/States/Offered}
    sequenceQuest: quests/Cat/Quest
    defaultState: quests/States/Unstarted
    availableState: quests/States/Offered
    runningAwayState: quests/States/Active
    finishedState: quests/States/Done
    disabledState: quests/States/Ready
    catObject: Cat
    motorConfig: people/Motors/Cat
    runAwayRegion: town/Regions/CatWall
    triggeringActor: people/Actors/Player
    runToPoint: RunTo:Transform
children:
  - {name: RunTo, position: [4, 0, 0]}
  - {name: Cat, active: false, components: [!SphereCollider {radius: 0.3}]}
)");
    auto& cat = scene.RequireComponent<CatTeaseSequence>();
    // Asks the activation service to look at its conditions now, so the test need not wait for its
    // own time to do so. The frames after it let the sequence start.
    Activation::Activator::ManualUpdate();
    Step(2);
    ASSERT_TRUE(cat.IsActive());
    EXPECT_EQ(CatState(), StateOf("Offered")) << "its start condition held as it came up";
    EXPECT_TRUE(scene.FindChild("Cat")->IsActiveSelf());
    EXPECT_TRUE(cat.IsPromptEnabled());

    // Pia starts outside the region and is left there for some frames, so that putting her in it
    // counts as an entry by someone other than the triggering actor.
    auto& pia = Place("townspeople/Pia", {-6, 0, 6});
    Step(30);
    Put(pia, {4, 0, 4});
    EXPECT_EQ(CatState(), StateOf("Offered")) << "only the player frightens it";

    // Half a unit from the region's centre, so the player is well inside its 3 by 3.
    Put(*player, {4.5, 0, 4});
    EXPECT_EQ(CatState(), StateOf("Active"));
    StepSeconds(5);
    EXPECT_EQ(CatState(), StateOf("Done")) << "it reached its point";
    EXPECT_FALSE(scene.FindChild("Cat")->IsActiveSelf());
    EXPECT_FALSE(cat.IsPromptEnabled());

    scene.DestroyNow();
    EXPECT_FALSE(cat.IsActive()) << "it left the activation service and the quest broadcaster";
    Step(1);
    SetQuest("quests/Cat/Quest", "Offered"); // Would reach a cat that is gone.
    Step(2);
}

TEST_F(Cat, ABeepGlowsAndEndsOnTheBaseColourThatItFound) {
    GameObject& cat = SpawnYaml(R"(
components:
  - !CatTeaseHoverName {}
model: !Model
  material: materials/Detailed
  shapes: [{sphere: 0.3, color: E39A52}]
)");
    auto& hoverName = cat.RequireComponent<CatTeaseHoverName>();
    Renderer& renderer = *cat.GetComponentInChildren<Renderer>(Inactive::Include);
    // The renderer's own material is held here, so the colours read later come from the very
    // object that the glow writes to.
    const std::shared_ptr<Material> material = renderer.OwnMaterials().front();
    material->SetColor("_Color", Color{0, 0, 0, 0}); // As a material that lacks it reads.
    const Color before = material->GetColor("_BaseColor");

    hoverName.Beep();
    // The first reading falls inside the glow and the second, 2.5 s after the beep, after its end.
    // The colours must then match exactly, so the glow has to write back the value it found and
    // not come close to it.
    StepSeconds(1);
    EXPECT_GT(material->GetColor("_BaseColor").r, before.r) << "it glows";
    StepSeconds(1.5);
    const Color after = material->GetColor("_BaseColor");
    EXPECT_EQ(after.r, before.r);
    EXPECT_EQ(after.a, before.a) << "it stayed transparent black";

    EXPECT_NEAR(hoverName.ParticlePosition().y, 0.665f, 1e-5f) << "half the offset, with no collider";
}

// The wall's cat and the one that comes back are two objects, and the story never shows both.
class CatComesBack : public Cat {
protected:
    /// The clock and the homes. The home tracker learns the actors' homes as it is made, so it comes after them.
    GameObject& SpawnHomes() {
        // Day is the one phase on this clock's list, and the tests that want another hold it with
        // HoldPhase. The three homes are the wall, the sunny end of the step and the studio door.
        return SpawnYaml(R"(
components:
  - !MonoGameTime {phases: [{phase: town/Phases/Day, duration: 5000}]}
  - !MonoHomeTracker
children:
  - {position: [4, 0, 4], components: [!Home town/Homes/CatWall]}
  - {position: [26.6, 0, 2.4], components: [!Home town/Homes/CatStep]}
  - {position: [29.4, 0, 2.4], components: [!Home town/Homes/CatDoor]}
)");
    }

    /// The cat's own part of the town, put up as the game scene is: with its homes after it.
    GameObject& PutUpTown() {
        GameObject& cat =
            SpawnYaml("{template: town/Cat, position: [4, 0, 4]}"); // Where the yard has ground.
        // Kept so that a test can destroy the clock and the homes along with the town.
        homes = &SpawnHomes();
        return cat;
    }

    // The conditions are looked at once and two frames follow, so that objects switched on have
    // started before they are checked.
    static void Activate() {
        Activation::Activator::ManualUpdate();
        Step(2);
    }

    static float FromReturned(const GameObject& town, Vec3 place) {
        return glm::distance(town.FindChild("Returned")->GetTransform().Position(), place);
    }

    // Pins the clock to a phase. The pin lives on the clock in the homes object, so it is lost
    // with that object and has to be pushed again on a new one.
    static void HoldPhase(const char* name) {
        Inject::Get<IGameTime>()->PushFixedState(
            Assets::Load<DayCyclePhaseDefinition>(std::string("town/Phases/") + name)->Id());
    }

    static void SetReturn(const char* state) { SetQuest("quests/Cat/Return", state); }
    static QuestState ReturnState() {
        return Inject::Get<IQuestTracker>()->GetQuestState(
            Assets::Load<QuestIdDefinition>("quests/Cat/Return")->Id());
    }
    static HomeId CatsHome() {
        return Inject::Get<IActorHomeTracker>()
            ->GetHome(Assets::Load<ActorDefinition>("people/Actors/Cat")->Id())
            ->Id();
    }

    // The id of the CatStep home. It has to agree with that asset, as it is compared with the home
    // that the setter gives the cat.
    static constexpr HomeId step{40};
    // The two places repeat the positions of CatStep and CatDoor in SpawnHomes, and must change
    // with them.
    static constexpr Vec3 sunnyEnd{26.6f, 0, 2.4f};
    static constexpr Vec3 byTheDoor{29.4f, 0, 2.4f};
    GameObject* homes = nullptr;
};

TEST_F(CatComesBack, TheSetterWaitsItsGameTimeAndNeverTurnsAQuestBack) {
    // Once the cat's quest is Done, this waits 10 of game time, then offers the return quest and
    // moves the cat's home for the day to the step.
    const char* setter = R"(
components:
  - !MonoCatDelayedQuestSetter
    questEntry: quests/Cat/Quest
    questState: quests/States/Done
    questEntryToSet: quests/Cat/Return
    questStateToSet: quests/States/Offered
    actorToRehome: people/Actors/Cat
    dayPhase: town/Phases/Day
    home: town/Homes/CatStep
    delayTime: 10
)";
    SpawnHomes();
    SpawnYaml(setter);
    Step(2);
    SetQuest("quests/Cat/Quest", "Done");
    // 9.5 is short of the 10 and one more second is past it, so the two readings enclose the
    // moment of the change.
    StepSeconds(9.5);
    EXPECT_EQ(ReturnState(), StateOf("Unstarted"));
    EXPECT_NE(CatsHome(), step);
    StepSeconds(1);
    EXPECT_EQ(ReturnState(), StateOf("Offered"));
    EXPECT_EQ(CatsHome(), step) << "the home for the day";

    // As after a load: the quest it watches still holds its state, so the wait begins again from nothing.
    SetReturn("Unstarted");
    SpawnYaml(setter);
    StepSeconds(9.5);
    EXPECT_EQ(ReturnState(), StateOf("Unstarted"));
    StepSeconds(1);
    EXPECT_EQ(ReturnState(), StateOf("Offered"));

    // Once the story has gone past the state, a new wait would only turn it back.
    SetReturn("Ready");
    SpawnYaml(setter);
    // Longer than the whole wait, so a setter that had started one would have put the quest back
    // to Offered by now.
    StepSeconds(12);
    EXPECT_EQ(ReturnState(), StateOf("Ready"));
}

TEST_F(CatComesBack, BiscottoBoltsStaysAwayAndComesBackToTheStudioStepAndIsNeverTwice) {
    SetQuest("quests/Pennants/Quest", "Offered");
    const GameObject& scene = PutUpTown();
    const GameObject& onTheWall = *scene.FindChild("Biscotto");
    const GameObject& returned = *scene.FindChild("Returned");
    // The pair is the cat on the wall first and the returned one second, so both being shown at
    // once would fail whichever check comes next.
    const auto shown = [&] { return std::pair(onTheWall.IsActiveSelf(), returned.IsActiveSelf()); };
    Activate();
    EXPECT_EQ(shown(), std::pair(true, false)) << "on its wall";

    Put(*player, {4.5, 0, 4});
    StepSeconds(5);
    ASSERT_EQ(CatState(), StateOf("Done"));
    EXPECT_EQ(shown(), std::pair(false, false)) << "gone";
    // The return is enclosed from both sides: nothing is shown after 350 more seconds, and the cat
    // is back within the next 15.
    StepSeconds(350);
    EXPECT_EQ(shown(), std::pair(false, false)) << "and staying away";

    StepSeconds(15);
    EXPECT_EQ(ReturnState(), StateOf("Offered"));
    EXPECT_EQ(shown(), std::pair(false, true)) << "back";
    EXPECT_LT(FromReturned(scene, sunnyEnd), 0.01f) << "in the sun on the step";

    // The return quest alone now decides: the cat is away while it is Active, there again at Ready
    // and gone for good at Done. The cat on the wall stays hidden throughout.
    const struct {
        const char* state;
        bool isShown;
    } story[] = {{"Active", false}, {"Ready", true}, {"Done", false}};
    for (const auto& [state, isShown] : story) {
        SCOPED_TRACE(state);
        SetReturn(state);
        StepSeconds(6); // A shown actor stays for a few seconds before it may be hidden.
        EXPECT_EQ(shown(), std::pair(false, isShown));
    }
}

TEST_F(CatComesBack, BiscottoBoundsOffWithItsPawsKeepingToTheGround) {
    SetQuest("quests/Pennants/Quest", "Offered");
    const GameObject& scene = PutUpTown();
    const GameObject& cat = *scene.FindChild("Biscotto");
    std::vector<const Transform*> legs;
    for (const char* name : {"leg.FL", "leg.FR", "leg.BL", "leg.BR"}) {
        const GameObject* leg = cat.FindDescendant(name);
        ASSERT_NE(leg, nullptr) << name;
        legs.push_back(&leg->GetTransform());
    }
    Activate();
    Put(*player, {4.5, 0, 4});

    // Frame by frame, how far the paw on the ground goes along it, against how far the cat goes.
    const auto paw = [](const Transform* leg) { return leg->TransformPoint({0, -0.22f, 0}); };
    // The lowest paw is taken as the one on the ground.
    const auto lowest = [&] {
        return *std::ranges::min_element(legs, {}, [&](const Transform* leg) { return paw(leg).y; });
    };
    float ran = 0;
    float slid = 0;
    Vec3 was = cat.GetTransform().Position();
    const Transform* planted = lowest();
    Vec3 pawWas = paw(planted);
    // Runs for as long as the flight lasts, and ends when the cat is hidden or its quest moves on.
    while (cat.IsActiveSelf() && CatState() == StateOf("Active")) {
        Step();
        const Vec3 at = cat.GetTransform().Position();
        // Height is left out, so the rise and fall of a bound does not count as distance.
        const float step = glm::distance(Vec3{at.x, 0, at.z}, Vec3{was.x, 0, was.z});
        // A frame counts only at more than 0.6 * 4.5 = 2.7 units a second, with the same paw
        // lowest before and after it, and with that paw less than 0.03 above the cat's own height.
        // Getting up to speed, changing feet and being in the air would otherwise be taken for
        // sliding.
        if (step > 0.6f * 4.5f * frameSeconds && lowest() == planted && paw(planted).y < at.y + 0.03f) {
            ran += step;
            slid += glm::length(Vec2{paw(planted).x - pawWas.x, paw(planted).z - pawWas.z});
        }
        // Updated in skipped frames too, so that the next one measures a single frame's movement
        // and not the gap since the last that counted.
        was = at;
        planted = lowest();
        pawWas = paw(planted);
    }
    // Also keeps the division below from dividing by zero when no frame counted.
    ASSERT_GT(ran, 2.0f) << "it ran off along the walk";
    EXPECT_LT(slid / ran, 0.3f) << "its paws skate over the ground";
}

// Whatever part of the day it comes back in, it comes back to the studio: in the sun by day, by the door
// otherwise. A return that runs past the day's end, and a continue, which always begins in the morning, ask for
// the home of a part of the day for which the setter set none.
TEST_F(CatComesBack, OutsideTheDayTheReturnedCatIsByTheStudioDoorAndNeverOnItsOldWall) {
    SetQuest("quests/Pennants/Quest", "Done"); // The wall's cat is not about.
    // A pointer, because the loop below replaces the town with a new one.
    GameObject* scene = &PutUpTown();
    Activate();
    HoldPhase("Evening");

    SetQuest("quests/Cat/Quest", "Done");
    // As long as the 350 and 15 seconds after which the cat is back in the test above.
    StepSeconds(365);
    ASSERT_EQ(ReturnState(), StateOf("Offered"));
    ASSERT_TRUE(scene->FindChild("Returned")->IsActiveSelf());
    EXPECT_LT(FromReturned(*scene, byTheDoor), 0.01f) << "the setter's home is the day's";

    // As after a continue: the story and the homes that the setter moved come back with the save, and the
    // clock begins in the morning, or has moved on by the time the player comes by.
    const struct {
        const char* phase;
        Vec3 place;
    } continues[] = {{"Morning", byTheDoor}, {"Day", sunnyEnd}, {"Night", byTheDoor}};
    for (const auto& [phase, place] : continues) {
        SCOPED_TRACE(phase);
        // The clock and the homes go as well, but the quest tracker is on the fixture's own
        // object, so the return quest is still Offered in the new town.
        scene->DestroyNow();
        homes->DestroyNow();
        Step(1);
        scene = &PutUpTown();
        // Gives the new tracker the one home that the setter had moved, which is for Day. Morning
        // and Night have none set, so the cat is expected by the door then and on the step by day.
        Inject::Get<IDayPhaseHomeSetter>()->SetHomeForActorAtPhase(
            Assets::Load<DayCyclePhaseDefinition>("town/Phases/Day")->Id(),
            Assets::Load<ActorDefinition>("people/Actors/Cat")->Id(), step);
        // Held before the activation, so that the cat is placed for this phase as it comes up.
        HoldPhase(phase);
        Activate();
        ASSERT_TRUE(scene->FindChild("Returned")->IsActiveSelf());
        EXPECT_LT(FromReturned(*scene, place), 0.01f);
    }
}

} // namespace
} // namespace Marovane::World
