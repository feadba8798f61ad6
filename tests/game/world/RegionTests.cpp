/*
 * Moves townspeople between a square and a street and checks what the region tracker announces,
 * then what the components listening to it do: a car, doors, a mood and an ambience. A test moves
 * someone with Put, the tracker compares memberships and raises its enter and leave events, and
 * the recorders and triggers react to those. The fixture has already run one pass with Pia in the
 * street, so the recorded events begin with "enters 2". The last test leaves the tracker aside and
 * asks the region shapes themselves.
 */
#include "WorldStage.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/effects/PostProcessVolume.h"
#include "game/contracts/world/RegionTrigger.h"
#include "game/world/regions/MonoActorRegionTracker.h"
#include "game/world/regions/RegionShapes.h"
#include "support/AudioTest.h"

namespace Marovane::Loitering {
namespace {

using testing::ElementsAre;

constexpr RegionId square(1), street(2);

/// Along z = 5: the square from x = -8 to 0, in two volumes, and the street from 2 to 8.
class Regions : public World::WorldStage {
protected:
    Regions() {
        // People bring their footsteps and voices, which open the sound at once: pick the output first.
        AudioSystem::Get().output = AudioOutput::Loopback;
        tracker = SpawnYaml(R"(
components: [!MonoActorRegionTracker {}]
children:
  - {position: [-6, 0, 5], components: [!CubeRegion {region: town/Regions/Square, size: 4}]}
  - {position: [-2, 0, 5], components: [!CubeRegion {region: town/Regions/Square, size: 4}]}
  - {name: Street, position: [5, 0, 5], components: [!CubeRegion {region: town/Regions/Street, size: 6}]}
)")
                      .GetComponent<MonoActorRegionTracker>();
        // Added before Pia is placed, so that her first entry is recorded too.
        tracker->onActorEnterRegion.Add(Recorder("enters"));
        tracker->onActorLeaveRegion.Add(Recorder("leaves"));

        pia = &Place("townspeople/Pia", {5, 0, 5});
        BeginCareer();
        Step(framesForRegions);
    }

    // The delegate keeps the verb as a bare pointer, so it must be given text that outlives the
    // tracker, such as a literal.
    Delegate<void(IActor&, RegionId)> Recorder(const char* verb) {
        return [this, verb](IActor&, RegionId region) {
            events.push_back(fmt::format("{} {}", verb, region.id));
        };
    }

    MonoActorRegionTracker* tracker = nullptr;
    Actors::ActorEntity* pia = nullptr;
    std::vector<std::string> events;
};

// The square comes before the street whichever way Pia goes: moving out gives "enters 1" then
// "leaves 2", coming back "leaves 1" then "enters 2". The step from x = -2 to -6 changes volume
// but not region and adds nothing, and destroying the street under her counts as a leave.
TEST_F(Regions, EachChangeIsAnnouncedOnceInTheOrderOfTheRegions) {
    Put(*pia, {-2, 0, 5});
    Put(*pia, {-6, 0, 5});
    Put(*pia, {5, 0, 5});
    Scenes::FindObject("Street")->DestroyNow();
    Step(framesForRegions);

    EXPECT_THAT(events, ElementsAre("enters 2", "enters 1", "leaves 2", "leaves 1", "enters 2", "leaves 2"));
}

TEST_F(Regions, AnActorThatReturnsWhereItLeftEntersAgain) {
    // Deregistering forgets the membership without announcing a leave, which is why the list below
    // holds two entries in a row.
    tracker->DeregisterActor(*pia);
    EXPECT_FALSE(tracker->IsActorInRegion(pia->Id(), street));

    tracker->RegisterActor(*pia);
    // Forces a pass at once, with no frame stepped in between.
    tracker->PollCurrentState(nullptr, true);
    EXPECT_TRUE(tracker->IsActorInRegion(pia->Id(), street));
    EXPECT_THAT(events, ElementsAre("enters 2", "enters 2"));
}

TEST_F(Regions, AListenerMayForceAPassAndDeregisterTheActor) {
    // The listener re-enters the tracker from inside its own event and removes the very actor
    // being announced. The change under way must still be told in full: the leave from the street
    // appears once, and the nested pass repeats nothing.
    tracker->onActorEnterRegion.Add([&](IActor& actor, RegionId) {
        tracker->PollCurrentState(nullptr, true);
        tracker->DeregisterActor(actor);
    });
    Put(*pia, {-2, 0, 5});

    EXPECT_THAT(events, ElementsAre("enters 2", "enters 1", "leaves 2"));
    EXPECT_FALSE(tracker->IsActorInRegion(pia->Id(), square));
}

TEST_F(Regions, ACarThatIsBlockedAgainBeforeItRestartsStaysPut) {
    // A blacklist that names nobody lets every actor count, so Pia, already in the street, blocks
    // the car from the start.
    const GameObject& car = SpawnYaml(R"(components:
        - !BusinessCarRegionTrigger {regionEntries: [town/Regions/Street], isBlacklist: true, speedMult: 30,
                                     startMaxDelay: 0.5})");
    // A second outlasts the start delay of at most 0.5, so a car that is free to restart shows it
    // within the window.
    const auto turnsWithinASecond = [&] {
        const Quat before = car.GetTransform().Rotation();
        StepSeconds(1);
        return AngleBetween(before, car.GetTransform().Rotation()) > 1.0f;
    };
    EXPECT_FALSE(turnsWithinASecond());

    // Raised by hand while Pia stands still, so the tracker's own passes add no events between
    // these.
    tracker->onActorLeaveRegion.Raise(*pia, street);
    Step(4);
    tracker->onActorEnterRegion.Raise(*pia, street);
    EXPECT_FALSE(turnsWithinASecond());

    tracker->onActorLeaveRegion.Raise(*pia, street);
    EXPECT_TRUE(turnsWithinASecond());
}

TEST_F(Regions, ATriggerHearsOnlyItsActorsInItsRegions) {
    const ActorId other(99);
    // Each '+' is an enter and each '-' a leave. Pia starts in the street, steps to the square and
    // returns, so a street trigger hears her at once on Enable, then leaving, then entering:
    // "+-+". A square trigger hears only the visit, "+-", and ignoreExit drops the middle sign,
    // leaving "++".
    const struct {
        const char* name;
        RegionTrigger::SimpleConfig config;
        std::string heard;
    } cases[] = {
        {"listed, and inside already", {.actor = pia->Id(), .region = street}, "+-+"},
        {"another region", {.actor = pia->Id(), .region = square}, "+-"},
        {"not listed", {.actor = other, .region = street}, ""},
        {"blacklisted", {.isBlacklist = true, .actor = pia->Id(), .region = street}, ""},
        {"not blacklisted", {.isBlacklist = true, .actor = other, .region = street}, "+-+"},
        {"leaves ignored", {.ignoreExit = true, .actor = pia->Id(), .region = street}, "++"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared before the trigger, so that it outlives the callbacks that write to it.
        std::string heard;
        RegionTrigger trigger([&](IActor&) { heard += '+'; }, [&](IActor&) { heard += '-'; }, c.config);

        trigger.Enable();
        Put(*pia, {-2, 0, 5});
        Put(*pia, {5, 0, 5});
        trigger.Disable();
        // Leaving the street and returning after Disable must add nothing, and it also puts Pia
        // back inside the street for the next case.
        Put(*pia, {5, 0, -5});
        Put(*pia, {5, 0, 5});
        EXPECT_EQ(heard, c.heard);
    }
}

TEST_F(Regions, ADoorStaysOpenUntilTheLastActorHasLeftAndNeverOpensLocked) {
    // Anyone in the street opens this door, while only Pia, and only in the square, locks it.
    GameObject& door = SpawnYaml(R"(
components:
  - !Animator {controller: !AnimatorController {parameters: {isOpenOut: Bool}, states: {Shut: }}}
  - !OpenableDoor
  - !GenericRegionOpenDoor {regionEntries: [town/Regions/Street], isBlacklist: true}
  - !GenericRegionLockDoor {regionEntries: [town/Regions/Square], triggerActors: [people/Actors/Pia]}
)");
    const auto isOpen = [&] { return door.RequireComponent<Animator>().GetBool("isOpenOut"); };
    Actors::ActorEntity& tobbin = Place("townspeople/Tobbin", {7, 0, 5});
    StepSeconds(0.5);

    // Pia's step both leaves the street and locks the door, yet it stays open because Tobbin is
    // still in the street. Once he goes it shuts, and his return cannot open it while Pia remains
    // in the square.
    Put(*pia, {-2, 0, 5});
    EXPECT_TRUE(isOpen());
    Put(tobbin, {7, 0, -5});
    EXPECT_FALSE(isOpen());
    Put(tobbin, {7, 0, 5});
    EXPECT_FALSE(isOpen());
}

TEST_F(Regions, AMoodHasOneVolumeHoweverPeopleComeAndGo) {
    SpawnYaml(R"(components:
  - !RegionPostProcessingTrigger {regionEntries: [town/Regions/Square], isBlacklist: true,
                                  postProcessProfile: !VolumeProfile {}, transitionSpeedOut: 0.02})");
    Actors::ActorEntity& tobbin = Place("townspeople/Tobbin", {7, 0, -5});
    // Gathers every volume in the scene, so a duplicate shows as a second element, and one that
    // has faded but not been removed still shows.
    const auto weights = [] {
        std::vector<float> found;
        for (const PostProcessVolume* volume : Scenes::FindComponents<PostProcessVolume>())
            found.push_back(volume->weight);
        return found;
    };

    // The square is never empty between these moves: Tobbin is there while Pia leaves and comes
    // back, so her second entry must not add another volume.
    Put(*pia, {-2, 0, 5});
    Put(tobbin, {-6, 0, 5});
    Put(*pia, {5, 0, 5});
    Put(*pia, {-2, 0, 5});
    StepSeconds(1);
    EXPECT_THAT(weights(), ElementsAre(1.0f));

    Put(*pia, {5, 0, 5});
    StepSeconds(1);
    // No time is stepped after this, so the fade out must be over and the volume gone by the time
    // Put returns.
    Put(tobbin, {7, 0, -5});
    EXPECT_THAT(weights(), testing::IsEmpty());
}

TEST_F(Regions, AnAmbienceThatTwoPeopleEnteredStillFallsSilent) {
    RegisterAudioTypes(Types());
    AudioSystem& audio = AudioSystem::Get();
    audio.LoadBank(LoadYaml<SoundBank>(R"(!SoundBank
events: [{path: hum, layers: [{sound: {loop: true, length: 0.1, tones: [{frequency: 200, steady: true}]}}]}])"));
    // The sound has to be rendered before anyone enters, or the first capture could be silent for
    // the wrong reason.
    AudioTest::AwaitRendering("hum");
    SpawnYaml(R"(components:
  - !GenericRegionAmbience {regionEntries: [town/Regions/Square], isBlacklist: true,
                            ambience: !EventPlayableAudio hum})");
    Actors::ActorEntity& tobbin = Place("townspeople/Tobbin", {7, 0, -5});

    Put(*pia, {-2, 0, 5});
    Put(tobbin, {-6, 0, 5});
    EXPECT_GT(Listening::Loudness(audio.Capture(0.2)), 0.01f);

    // If each entry had started a hum of its own and only one were stopped, the other would still
    // be heard here.
    Put(*pia, {5, 0, 5});
    Put(tobbin, {7, 0, -5});
    // Thrown away: the stop takes effect during this stretch, and only the next one is measured.
    audio.Capture(0.2);
    EXPECT_LT(Listening::Loudness(audio.Capture(0.2)), 0.001f);
}

// Whichever of the two crossings is announced first, a step from one of its regions into another is no leave.
TEST_F(Regions, AnAmbienceOfTwoRegionsGoesOnAcrossTheirBorder) {
    RegisterAudioTypes(Types());
    AudioSystem& audio = AudioSystem::Get();
    // The half-second fade makes a needless stop at the border audible: the level would sag, or
    // swell if a new hum overlapped the fading one.
    audio.LoadBank(LoadYaml<SoundBank>(R"(!SoundBank
events: [{path: hum, fadeOut: 0.5, layers: [{sound: {loop: true, length: 0.1, tones: [{frequency: 200, steady: true}]}}]}])"));
    AudioTest::AwaitRendering("hum");
    SpawnYaml(R"(components:
  - !GenericRegionAmbience {regionEntries: [town/Regions/Square, town/Regions/Street],
                            triggerActors: [people/Actors/Pia], ambience: !EventPlayableAudio hum})");
    Put(*pia, {-2, 0, 5});
    Put(*pia, {5, 0, 5});
    audio.Capture(0.2);
    // The level of a single hum, against which each crossing is held to within five percent.
    const float alone = Listening::Loudness(audio.Capture(0.2));
    EXPECT_GT(alone, 0.01f);

    const struct {
        const char* into;
        Vec3 position;
    } crossings[] = {{"the square", {-2, 0, 5}}, {"the street", {5, 0, 5}}, {"the square", {-6, 0, 5}}};
    for (const auto& crossing : crossings) {
        SCOPED_TRACE(crossing.into);
        Put(*pia, crossing.position);
        audio.Capture(0.2);
        EXPECT_NEAR(Listening::Loudness(audio.Capture(0.2)), alone, alone * 0.05f);
    }

    // x = 1 lies in the gap between the square, which ends at 0, and the street, which begins at
    // 2. The second that follows outlasts the fade.
    Put(*pia, {1, 0, 5});
    StepSeconds(1);
    EXPECT_LT(Listening::Loudness(audio.Capture(0.2)), 0.001f);
}

TEST_F(Regions, EachShapeHoldsWhatItShould) {
    // The two answers can differ, as the spheres show: (1.9, 0, 0) is within radius 2 when the
    // shape is asked directly but not in the pass, while (1.7, 1.7, 1.7), about 2.9 from the
    // centre, is the reverse. The turned cube is 2 x 2 = 4 long, now along z, so it holds 1.9
    // there but not along x, where it reaches only 1.
    const struct {
        const char* shape;
        Vec3 point;
        bool inPass;
        bool directly;
    } cases[] = {
        {"components: [!CubeRegion {size: 2}]", {0, 10, 0}, true, true},
        {"components: [!CubeRegion {size: 2, is2DMode: false}]", {0, 10, 0}, false, false},
        {"{scale: [2, 1, 1], rotation: [0, 90, 0], components: [!CubeRegion {size: 2}]}",
         {0, 0, 1.9f},
         true,
         true},
        {"{scale: [2, 1, 1], rotation: [0, 90, 0], components: [!CubeRegion {size: 2}]}",
         {1.9f, 0, 0},
         false,
         false},
        {"components: [!SphereRegion {radius: 2}]", {1.9f, 0, 0}, false, true},
        {"components: [!SphereRegion {radius: 2}]", Vec3(1.7f), true, false},
        {"components: [!Camera {}, !ViewFrustrumRegion {farEndDistance: 9}]", {0, 2.5f, 8}, true, true},
        {"components: [!Camera {}, !ViewFrustrumRegion {farEndDistance: 9}]", {0, 0, 10}, false, false},
        {"components: [!Camera {}, !ViewFrustrumRegion {farEndDistance: 9}]", {0, 0, -2}, false, false},
        {"components: [!Camera {}, !ViewFrustrumRegion {farEndDistance: 9, mobileViewportMargin: 0.2}]",
         {0, 2.5f, 8},
         false,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shape);
        auto& shape = SpawnYaml(c.shape).RequireComponent<IRegionVolume>();
        TrackedRegion region(square);
        region.Add(shape);
        region.Refresh();
        // Set directly, with no frame stepped, so the tracker plays no part in either answer.
        pia->GetTransform().SetPosition(c.point);

        EXPECT_EQ(region.Contains(ActorTrackable(*pia), false), c.inPass);
        EXPECT_EQ(shape.Contains(ActorTrackable(*pia), false), c.directly);
    }
}

} // namespace
} // namespace Marovane::Loitering
