/*
 * Drives the game clock through short steps, fixed states and skips, and checks what depends on
 * the phase: the clock's announcements, the home an actor is given, and the weather, sunlight,
 * music, reflections and services of the town. The first two fixtures build small scenes from
 * inline YAML, while the last instantiates the town's own templates. Services are reached through
 * Inject::Get, so a fixture has to spawn their providers before a test asks for them. Phase and
 * weather changes are recorded by callbacks that append to a list, so that their order and repeats
 * can be checked too.
 */
#include "WorldStage.h"
#include "engine/audio/AudioSystem.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/ReflectionProbe.h"
#include "engine/scene/Template.h"
#include "game/contracts/interaction/IActorSpotlight.h"
#include "game/core/injection/InjectBehaviour.h"
#include "game/saving/Marshaller.h"
#include "game/world/homes/MonoHomeTracker.h"
#include "game/world/music/MonoJukebox.h"
#include "game/world/time/MonoGameTime.h"
#include "game/world/weather/WeatherSwitcher.h"

namespace Marovane::World {
namespace {

using testing::ElementsAre;

constexpr DayCyclePhaseId morning(1), day(2), evening(3), night(4);

class GameClock : public WorldStage {
protected:
    GameClock() {
        clock = SpawnYaml(R"(
components:
  - !MonoGameTime
    pauseTimeDuringFixedState: true
    phases: [{phase: town/Phases/Morning, duration: 2}, {duration: 5}, {phase: town/Phases/Day, duration: 2}]
)")
                    .GetComponent<MonoGameTime>();
        // Added before any step is run, so that the opening morning is recorded as well; the tests
        // expect it at the head of the list.
        clock->onPhaseChanged.Add([this](DayCyclePhaseId phase) { announced.push_back(phase); });
    }

    MonoGameTime* clock = nullptr;
    std::vector<DayCyclePhaseId> announced;
};

TEST_F(GameClock, ShowsEveryDefinedPhaseForItsWholeSpan) {
    // The entry without a phase is passed over together with its 5 s: day begins at 2 s, not at 7
    // s, and is still running just short of 4 s.
    StepSeconds(3.9);
    EXPECT_THAT(announced, ElementsAre(morning, day));

    // At 5.6 s the second morning has run for 1.6 s. The skip gives day its full 2 s from there,
    // up to 7.6 s, so nothing new is announced by 7.5 s.
    StepSeconds(1.7);
    clock->SkipToNextPhase();
    StepSeconds(1.9);
    EXPECT_THAT(announced, ElementsAre(morning, day, morning, day));
}

TEST_F(GameClock, HoldsNestAndCostThePhaseNoTime) {
    StepSeconds(1);
    clock->PushFixedState(evening);
    clock->PushFixedState(night);
    // Popping evening from beneath night changes nothing on show, and popping day, which was never
    // pushed, is ignored. Night therefore holds until its own pop, and the clock goes straight
    // back to morning without announcing evening again.
    clock->PopFixedState(evening);
    clock->PopFixedState(day);
    StepSeconds(3);
    clock->PopFixedState(night);

    // Morning had used 1 s of its 2 s before the hold. The 3 s under the fixed states do not
    // count, so it is still morning at 1.9 s and day at 2.1 s.
    StepSeconds(0.9);
    EXPECT_THAT(announced, ElementsAre(morning, evening, night, morning));
    StepSeconds(0.2);
    EXPECT_EQ(clock->CurrentPhase(), day);
}

class Homes : public WorldStage {
protected:
    Homes() { Populate(); }

    void Populate() {
        town = &SpawnYaml(R"(
components:
  - !MonoGameTime
  - !MonoHomeTracker {phaseAliases: [{alias: town/Phases/Evening, convertTo: town/Phases/Night}]}
children:
  - {position: [1, 0, 5], components: [!Home town/Homes/Pia]}
  - {position: [2, 0, 5], components: [!Home town/Homes/Tobbin]}
  - {position: [3, 0, 5], components: [!Home town/Homes/Corvin]}
  - template: people/townspeople/Pia
    components:
      - !ActorHomeSettings
        defaultHome: town/Homes/Pia
        dayPhaseHomes: [{dayPhase: town/Phases/Night, home: town/Homes/Tobbin}]
)");
        // Looked up again on each call, because a test destroys the town and populates a second
        // one, which leaves the old pointer dangling.
        tracker = town->GetComponent<MonoHomeTracker>();
    }

    // The homes differ in x, so the result tells which one was chosen: 1 for Pia's, 2 for
    // Tobbin's, 3 for Corvin's. The pushed phase is not popped; a later call simply covers it with
    // its own.
    float PiasHomeDuring(DayCyclePhaseId phase) {
        Inject::Get<IGameTime>()->PushFixedState(phase);
        return tracker->GetHome(pia)->GetPointInLocation({}).x;
    }

    const ActorId pia{12};
    const HomeId corvinsHome{13};
    GameObject* town = nullptr;
    MonoHomeTracker* tracker = nullptr;
};

TEST_F(Homes, FallBackFromThePhaseToTheDefaultToTheOwnSpot) {
    Actors::ActorEntity& homeless = Place("townspeople/Emeric", {-4, 0, -4});
    BeginCareer();

    EXPECT_EQ(PiasHomeDuring(day), 1);
    EXPECT_EQ(PiasHomeDuring(night), 2);
    // Pia has no entry for evening, but the alias turns evening into night, whose entry names
    // Tobbin's home.
    EXPECT_EQ(PiasHomeDuring(evening), 2);
    EXPECT_EQ(
        tracker->GetHomeAtPhase(pia, *Assets::Load<DayCyclePhaseDefinition>("town/Phases/Evening"))->Id(),
        HomeId(12));

    // The home is fetched before Emeric moves and still contains the place he moves to, so it
    // follows him instead of keeping the old point.
    const auto spot = tracker->GetHome(homeless.Id());
    Put(homeless, {6, 0, -4});
    EXPECT_TRUE(spot->IsInLocation({6, 0, -4}, 0.3f));
    // An unknown actor still gets a home that can be dereferenced, only with an invalid id.
    EXPECT_FALSE(tracker->GetHome(ActorId(999))->Id().IsValid());
}

TEST_F(Homes, AMoveIsSavedAndAHomeThatIsGoneIsPassedOver) {
    BeginCareer();
    tracker->SetHomeForActorAtPhase(day, pia, corvinsHome);
    tracker->SetHomeForActorAtPhase(morning, pia, HomeId(pia));
    const auto save = Saving::Marshaller::Save();

    // The second town starts from the same YAML, in which day has no entry of its own, so the 3
    // expected below can only come from the save. The morning entry matches no home there and
    // falls back to the default at x 1.
    town->DestroyNow();
    Populate();
    BeginCareer(*save.Data());

    EXPECT_EQ(PiasHomeDuring(day), 3);
    EXPECT_EQ(PiasHomeDuring(night), 2);
    EXPECT_EQ(PiasHomeDuring(morning), 1);
}

/// The town's own clock, sun, light and music.
class TownDay : public WorldStage {
protected:
    TownDay() {
        AudioSystem::Get().output = AudioOutput::Loopback;
        for (const char* key : {"town/Providers", "town/Sun", "town/Atmosphere"})
            Assets::Load<Template>(key)->Instantiate();
        Inject::Get<IWeather>()->onWeatherChanged.Add(
            [this](WeatherId weather) { weathers.push_back(weather); });
        jukebox = Scenes::FindComponents<MonoJukebox>().front();
    }

    static void Skip(int phases) {
        for (int i = 0; i < phases; ++i)
            Inject::Get<IGameTime>()->SkipToNextPhase();
    }

    std::vector<WeatherId> weathers;
    const MonoJukebox* jukebox = nullptr;
};

TEST_F(TownDay, TheLightAndTheMusicAgreeWithTheClockHoweverFastItMoves) {
    Step(2);
    EXPECT_EQ(Inject::Get<IGameTime>()->CurrentPhase(), morning);
    EXPECT_THAT(weathers, ElementsAre(WeatherId(1)));
    EXPECT_EQ(jukebox->CurrentEnviroState(), "Day");

    // Three skips without a step between them take morning to night; the 3 s after them let the
    // changes run out before anything is compared.
    Skip(3);
    StepSeconds(3);
    EXPECT_EQ(Inject::Get<IGameTime>()->CurrentPhase(), night);
    EXPECT_EQ(weathers.back(), WeatherId(4));
    EXPECT_EQ(Light::Sun()->intensity, Assets::Load<WeatherSettings>("weather/Weathers/Night")->sunIntensity);
    EXPECT_EQ(jukebox->CurrentEnviroState(), "Night");

    // Back and forth within the fade: one track in the end, the one of the phase.
    for (int i = 0; i < 6; ++i) {
        Skip(2);
        Step();
    }
    // Twelve skips are three whole rounds of the four phases, so it is night again here and one
    // more skip brings morning.
    Skip(1);
    StepSeconds(4);
    EXPECT_EQ(Inject::Get<IGameTime>()->CurrentPhase(), morning);
    EXPECT_EQ(weathers.back(), WeatherId(1));
    EXPECT_EQ(jukebox->CurrentEnviroState(), "Day");
    EXPECT_EQ(jukebox->CurrentEventState(), "Default");
}

TEST_F(TownDay, EachChangeOfWeatherRendersTheReflectionsThatWaitToBeAsked) {
    // Inactive and refreshed only on request, so a texture on this probe shows that a change of
    // weather asked for it by itself.
    auto& asked = SpawnYaml("{active: false, components: [!ReflectionProbe {refreshMode: ViaScripting}]}")
                      .RequireComponent<ReflectionProbe>();
    auto& awake = SpawnYaml("components: [!ReflectionProbe {}]").RequireComponent<ReflectionProbe>();
    Step(2);
    ASSERT_NE(asked.Texture(), nullptr) << "the first weather left it out";
    const auto first = asked.Texture();
    const auto once = awake.Texture();

    asked.resolution = 16; // So that the next rendering makes a texture of its own.
    Skip(1);
    Step();
    EXPECT_NE(asked.Texture(), first);
    EXPECT_EQ(awake.Texture(), once);
}

// The weather switches the town's lamps by the phase; a light that stands for a service must not go with them.
TEST_F(TownDay, NoPhaseSwitchesOffAService) {
    Step(2);
    // Collected once and kept, so that a provider switched off in a later phase fails the check
    // instead of dropping out of a new search.
    const std::vector<InjectBehaviour*> providers = Scenes::FindComponents<InjectBehaviour>();
    ASSERT_NE(Inject::AliasOf<IActorSpotlight>().OverrideInstance(), nullptr);

    for (int phase = 0; phase < 4; ++phase) {
        SCOPED_TRACE(Inject::Get<IGameTime>()->CurrentPhase().ToString());
        for (const InjectBehaviour* provider : providers)
            EXPECT_TRUE(provider->IsActiveAndEnabled()) << provider->Owner().Name();
        EXPECT_NE(Inject::AliasOf<IActorSpotlight>().OverrideInstance(), nullptr);

        Skip(1);
        StepSeconds(1);
    }
}

} // namespace
} // namespace Marovane::World
