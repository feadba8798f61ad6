/*
 * Checks houses that rise off whoever is near and come down again once they have left: one driven
 * directly through SetLiftState, one sliding at a fixed speed, one that also waits for a quest,
 * and the hut of the arrival in its real template. Apart from the first, the houses are moved by
 * placing actors in regions or by setting quest states, so the tests run stage time before they
 * read a height. A landing is followed by a bounce, and a height of exactly zero can be expected
 * only after that has ended.
 */
#include "WorldStage.h"
#include "game/contracts/conversation/ICinematicEventBroadcaster.h"
#include "game/contracts/quests/IQuestTracker.h"
#include "game/saving/Marshaller.h"
#include "game/world/props/LiftHouses.h"
#include "support/AudioTest.h"

#include <cmath>

namespace Marovane::World {
namespace {

/// A house at (0, 0, 10) that lifts 2 in 1 s along straight lines, and bounces for 0.5 s on landing.
class LiftHouses : public WorldStage {
protected:
    LiftHouses() {
        AudioSystem::Get().output = AudioOutput::Loopback;
        house = &SpawnYaml(R"(
position: [0, 0, 10]
components:
  - !GenericRegionLiftHouse
    upCurve: [[0, 0, 1, 1], [1, 1, 1, 1]]
    downCurve: [[0, 0, 1, 1], [1, 1, 1, 1]]
    bounceCurve: [[0, 0], [0.5, 1], [1, 0]]
    liftheight: 2
    liftTime: 1
    bounceTime: 0.5
    bounceAplitude: 0.3
    rotationAmplitude: 4
    upLoop: !EventPlayableAudio town/lift-rising
    downLoop: !EventPlayableAudio town/lift-sinking
    close: !EventPlayableAudio town/lift-landing
)")
                     .RequireComponent<GenericRegionLiftHouse>();
        StepSeconds(1); // Nothing raised it, so it lands and bounces at once.
    }

    float Height() const { return house->GetTransform().Position().y; }

    GenericRegionLiftHouse* house = nullptr;
};

TEST_F(LiftHouses, AHouseCaughtHalfWayGoesBackAtTheSameSpeedAndBouncesOnLanding) {
    house->SetLiftState(true);
    StepSeconds(0.5);
    // Half of the 1 s rise covers half of the height of 2.
    EXPECT_NEAR(Height(), 1.0f, 0.1f);
    EXPECT_EQ(log.Take(LogLevel::Info, "Start Lift True"), 1);

    house->SetLiftState(false);
    Step();
    EXPECT_EQ(log.Take(LogLevel::Info, "Start Lowering True"), 1);
    // With the single step before it this makes about 0.25 s, which at 2 units per second takes
    // the house from 1 down to 0.5.
    StepSeconds(0.24);
    EXPECT_NEAR(Height(), 0.5f, 0.1f) << "half the way down takes half the time";

    // Counted from the order to lower, the house lands after about 0.5 s and is now some 0.1 s
    // into its bounce of 0.5 s. The next 0.5 s go past the end of it, so the height can be
    // compared exactly.
    StepSeconds(0.35);
    EXPECT_GT(Height(), 0.05f) << "landed and bouncing";
    StepSeconds(0.5);
    EXPECT_EQ(Height(), 0.0f);
    EXPECT_EQ(house->GetTransform().LocalRotation(), noRotation) << "on the ground it does not wobble";
}

TEST_F(LiftHouses, EnteringDuringTheBounceEndsItAndRises) {
    house->SetLiftState(true);
    StepSeconds(1.2);
    house->SetLiftState(false);
    // The fall takes 1 s, which leaves the house about 0.1 s into the bounce; the assertion below
    // makes sure that it really is caught there.
    StepSeconds(1.1);
    ASSERT_GT(Height(), 0.05f);

    house->SetLiftState(true);
    StepSeconds(0.2);
    // A bounce left running would be past its peak at this sample and over by the next, 0.2 s
    // later, so only a real rise can be higher then.
    const float early = Height();
    StepSeconds(0.2);
    EXPECT_GT(Height(), early) << "rising, not bouncing";

    StepSeconds(1);
    EXPECT_NEAR(Height(), 2.0f, 0.1f);
    EXPECT_NE(house->GetTransform().LocalRotation(), noRotation) << "at the top it wobbles";
}

TEST_F(LiftHouses, ASimpleHouseSlidesAtASteadySpeed) {
    // The region list is not turned round by isBlacklist: with it set, the house still rises while
    // Pia stands in the listed region.
    auto& slider = SpawnYaml(R"(
position: [-6, 0, 6]
components:
  - !MonoActorRegionTracker {}
  - !GenericRegionLiftHouseCode {regionEntries: [town/Regions/Square], isBlacklist: true, speed: 2, targetPosOffset: [0, 3, 0]}
  - !CubeRegion {region: town/Regions/Square, size: 8}
)");
    auto& pia = Place("townspeople/Pia", {-6, 0, 6});
    BeginCareer();
    StepSeconds(1);
    EXPECT_NEAR(slider.GetTransform().Position().y, 2.0f, 0.25f);
    // At a speed of 2 the house could cover 4 units in these two seconds, but it must stop exactly
    // at its offset of 3, and on the way back exactly at 0.
    StepSeconds(1);
    EXPECT_FLOAT_EQ(slider.GetTransform().Position().y, 3.0f);

    Put(pia, {6, 0, -6});
    StepSeconds(2);
    EXPECT_FLOAT_EQ(slider.GetTransform().Position().y, 0.0f);
}

} // namespace
} // namespace Marovane::World

namespace Marovane::World {
namespace {

TEST_F(LiftHouses, AStudioHouseRisesWhenItsQuestUnlocksForWhoeverStandsNear) {
    SpawnYaml("{components: [!MonoQuestTracker {}, !MonoActorRegionTracker {}]}");
    auto& studio = SpawnYaml(R"(
position: [-6, 0, 6]
components:
  - !CubeRegion {region: town/Regions/Studio, size: 6}
  - !StudioSpecialRegionLiftHouse
    regionEntries: [town/Regions/Studio]
    isBlacklist: true
    questEntryToUnlock: quests/Pennants/Quest
    questStateToUnlock: quests/States/Active
    upCurve: [[0, 0, 1, 1], [1, 1, 1, 1]]
    liftheight: 2
    liftTime: 1
)")
                       .RequireComponent<StudioSpecialRegionLiftHouse>();
    // Pia stands in the region from the start and does not move again, so the later rise has to
    // come from the change of quest state and not from an entry into the region.
    Place("townspeople/Pia", {-6, 0, 6});
    BeginCareer();
    StepSeconds(1);
    EXPECT_FALSE(studio.IsLifting()) << "still locked";

    Inject::Get<IQuestTracker>()->SetQuestState(
        Assets::Load<QuestIdDefinition>("quests/Pennants/Quest")->Id(),
        Assets::Load<QuestStateConfig>("quests/States/Active")->State());
    // A little longer than the liftTime of 1 s, so that the rise is complete when the height is
    // read.
    StepSeconds(1.2);
    EXPECT_TRUE(studio.IsLifting());
    EXPECT_NEAR(studio.GetTransform().Position().y, 2.0f, 0.1f);
}

} // namespace
} // namespace Marovane::World

namespace Marovane::World {
namespace {

/// The carter's hut of the town, as the first view of the town leaves it: lifted off the painter, who has stepped
/// out in front of it.
class CartersHut : public WorldStage {
protected:
    CartersHut() {
        AudioSystem::Get().output = AudioOutput::Loopback;
        SpawnStoryTrackers();
        SpawnYaml("components: [!MonoCinematicEventBroadcaster {}]");
        player = &Place("Player", {0.5f, 0.0f, -5.2f});
        BuildHut();
        BeginCareer();

        // The event and the quest states follow BeginCareer, so they act on the running career,
        // with the hut and the painter already in place. The wait covers the rise only, since a
        // bounce comes after a landing.
        Inject::Get<ICinematicEventBroadcaster>()->StartEvent(
            Assets::Load<CinematicEventDefinition>("quests/Arrival/LiftHut")->Id());
        SetDone("quests/Arrival/Hut");
        SetDone("quests/Arrival/Out");
        StepSeconds(Lift().liftTime + 0.5f);
    }

    void BuildHut() { arrival = &SpawnYaml("{template: venue/Arrival}"); }

    static void SetDone(const std::string& quest) { SetState(quest, "quests/States/Done"); }

    static void SetState(const std::string& quest, const std::string& state) {
        Inject::Get<IQuestTracker>()->SetQuestState(Assets::Load<QuestIdDefinition>(quest)->Id(),
                                                    Assets::Load<QuestStateConfig>(state)->State());
    }

    // Inactive children are included so that the settings can still be read while the hut is
    // switched off. The result is dereferenced unchecked, so arrival must hold a hut with this
    // component.
    const GenericRegionLiftHouse& Lift() const {
        return *arrival->GetComponentInChildren<GenericRegionLiftHouse>(Inactive::Include);
    }

    /// Long enough for a whole rise or fall, and the bounce after it.
    void Settle() { StepSeconds(Lift().liftTime + Lift().bounceTime + 0.5f); }

    /// The hut's height above its ground, or none while it is switched off.
    std::optional<float> Height() const {
        const GameObject* hut = arrival->FindChild("Hut");
        if (!hut || !hut->IsActiveInHierarchy())
            return std::nullopt;
        return hut->GetTransform().Position().y;
    }

    Actors::ActorEntity* player = nullptr;
    GameObject* arrival = nullptr;
};

TEST_F(CartersHut, SettlesOnceThePainterHasGoneAndRisesAgainForThemInALaterCareer) {
    const float raised = Lift().liftheight;
    ASSERT_NEAR(Height().value_or(0), raised, 0.3f) << "up, with the painter beneath";

    // The rows are one continuous walk, and each begins with the hut as the row before left it.
    // They cover staying up, coming down, staying down, rising again and coming down once more, so
    // changing their order changes what is tested.
    const struct {
        const char* name;
        Vec3 place;
        bool isUp;
    } walk[] = {
        {"just north of it, where the hut on the ground would hide the painter", {0.5f, 0, -1.5f}, true},
        {"on north, where the camera would meet the sinking hut", {0.5f, 0, 4.0f}, true},
        {"east of the fountain, the camera still beside the hut", {6.5f, 0, 3.0f}, true},
        {"off across the square, by the west lamp", {-7.5f, 0, 2.0f}, false},
        {"beside it", {3.5f, 0, -4.0f}, false},
        {"back at its door", {0.5f, 0, -3.5f}, true},
        {"behind the square's easel, where the hut on the ground hides nothing", {5.5f, 0, -0.6f}, false},
        {"gone again", {6.0f, 0, -2.6f}, false},
    };
    for (const auto& step : walk) {
        SCOPED_TRACE(step.name);
        Put(*player, step.place);
        // Were the painter to end up somewhere else, the row would say nothing about the place it
        // names, so the walk stops here.
        ASSERT_LT(glm::distance(player->GetTransform().Position(), step.place), 0.1f) << "a place to stand";
        Settle();
        // A hut that is switched off counts as -1, which is out of tolerance for the ground as
        // well as for the raised height, so it cannot pass for either.
        EXPECT_NEAR(Height().value_or(-1), step.isUp ? raised : 0.0f, 0.3f);
    }

    // Saved with the hut down and the painter away from it. Only the hut is destroyed and built
    // anew; the painter and the trackers stay.
    const auto save = Saving::Marshaller::Save();
    arrival->DestroyNow();
    BuildHut();
    BeginCareer(*save.Data());
    StepSeconds(2);
    // An empty height is not equal to 0, so this also shows that the hut is switched on.
    EXPECT_EQ(Height(), 0.0f) << "a continued career finds it where it stood";

    // The quests are not set again, so the rebuilt hut has to rise on their standing state as soon
    // as the painter is back at its door.
    Put(*player, {0.5f, 0, -3.5f});
    Settle();
    EXPECT_NEAR(Height().value_or(-1), raised, 0.3f);
}

// Each step of these walks is tested by the region tracker. A yard with an inward corner would be left and entered
// again on the way out through it: the hut would start down, rise and settle a second time, sounding twice.
TEST_F(CartersHut, AWalkOutOfItsYardIsOneLeaveWhicheverWayItGoes) {
    const struct {
        const char* name;
        Vec3 from;
        Vec3 to;
    } walks[] = {
        {"north-east, south of the square's part", {1.5f, 0, -2.5f}, {9.5f, 0, 5.5f}},
        {"north-west, the same way on the other side", {-0.5f, 0, -3.0f}, {-8.5f, 0, 4.0f}},
        {"east along the hut's front", {0.5f, 0, -3.5f}, {9.5f, 0, -3.5f}},
        {"just inside its slanting side, then out of the square's part", {1.7f, 0, -6.5f}, {8.5f, 0, 6.5f}},
        {"south-east from the square, at a slant", {2.0f, 0, 7.0f}, {9.5f, 0, -2.0f}},
        {"east out of the square's part", {3.0f, 0, 8.0f}, {9.5f, 0, 9.0f}},
    };
    for (const auto& walk : walks) {
        SCOPED_TRACE(walk.name);
        Put(*player, walk.from);
        Settle();
        ASSERT_NEAR(Height().value_or(-1), Lift().liftheight, 0.3f) << "the walk begins in the yard";

        constexpr float stride = 0.25f;
        // Rounded up, so that no stride is longer than 0.25: the 9 units along the hut's front
        // make 36 strides. Longer ones could jump over a corner of the yard and miss a second
        // entry.
        const int strides = static_cast<int>(std::ceil(glm::distance(walk.from, walk.to) / stride));
        int settles = 0;
        int rises = 0;
        for (int i = 1; i <= strides; ++i) {
            // Read on both sides of the Put, so a change made while the painter is moved is
            // counted once, in the stride that caused it. The walk begins at i = 1 because the
            // painter already stands at its start.
            const bool wasLifting = Lift().IsLifting();
            const Vec3 place =
                glm::mix(walk.from, walk.to, static_cast<float>(i) / static_cast<float>(strides));
            Put(*player, place);
            ASSERT_LT(glm::distance(player->GetTransform().Position(), place), 0.1f) << "a place to stand";
            settles += wasLifting && !Lift().IsLifting();
            rises += !wasLifting && Lift().IsLifting();
        }
        // The last strides may end while the hut is still sinking or bouncing, so it gets time to
        // reach the ground before its height is compared exactly.
        Settle();
        EXPECT_EQ(settles, 1);
        EXPECT_EQ(rises, 0);
        EXPECT_EQ(Height(), 0.0f);
    }
}

TEST_F(CartersHut, RisesAtOnceForAPainterAlreadyNearWhenItsQuestIsDoneLate) {
    // As in a career begun before the hut stood in the town, whose painter may be left anywhere near it.
    SetState("quests/Arrival/Hut", "quests/States/Unstarted");
    // Going out brings the hut down, and coming back to its door would raise it if the quest were
    // done. That leaves it on the ground with the painter near, which is where the late quest has
    // to find it.
    Put(*player, {6.0f, 0, -2.6f});
    Settle();
    Put(*player, {0.5f, 0, -3.5f});
    Settle();
    ASSERT_EQ(Height(), 0.0f) << "not yet lifted off anyone";

    // The painter does not move here, so the hut has to check who is already near when the quest
    // changes, without waiting for an entry.
    SetDone("quests/Arrival/Hut");
    Settle();
    EXPECT_NEAR(Height().value_or(-1), Lift().liftheight, 0.3f);

    // The same change of quest with the painter away: being done must not lift the hut by itself.
    SetState("quests/Arrival/Hut", "quests/States/Unstarted");
    Put(*player, {6.0f, 0, -2.6f});
    Settle();
    SetDone("quests/Arrival/Hut");
    Settle();
    EXPECT_EQ(Height(), 0.0f) << "nobody near";
}

} // namespace
} // namespace Marovane::World
