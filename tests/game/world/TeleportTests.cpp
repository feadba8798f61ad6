#include "WorldStage.h"
#include "engine/os/Application.h"
#include "engine/os/Window.h"
#include "engine/scene/Scenes.h"
#include "framework/services/cache/AddressableCache.h"
#include "game/contracts/actors/IActorMotor.h"
#include "game/contracts/quests/IQuestTracker.h"
#include "game/contracts/saving/IAutoSaver.h"
#include "game/contracts/world/IActorHomeTracker.h"
#include "game/screens/walking/SplashScreenUI.h"
#include "game/world/teleports/TeleportResolvers.h"

namespace Marovane::World {
namespace {

const Vec3 across{4.0f, 0.0f, -9.0f};

/// Counts the blocks on autosaving, and keeps each home that it is told of.
struct Keepers final : InjectObject, DefaultAutoSaver, DefaultDayPhaseHomeSetter {
    Keepers() : InjectObject(true) {
        DefineAs<IAutoSaver>(this);
        DefineAs<IDayPhaseHomeSetter>(this);
    }

    void PushBlocker() override { ++blockers; }
    void PopBlocker() override { --blockers; }
    void SetHomeForActorAtPhase(DayCyclePhaseId phase, ActorId actor, HomeId home) override {
        homes.push_back({phase, actor, home});
    }

    struct Rehoming {
        DayCyclePhaseId phase;
        ActorId actor;
        HomeId home;
        bool operator==(const Rehoming&) const = default;
    };

    int blockers = 0;
    std::vector<Rehoming> homes;
};

/// The player, who rows with Corvin while the quest of the trip is in the state that brings him along.
class Journeys : public WorldStage {
protected:
    Journeys() {
        Window::Open(Window::Kind::Offscreen, {320, 180});
        Build(*LoadYaml<ServiceModule>("!AddressableCacheServiceModule {useSyncLoadAsFallback: true}"));
        Await(AddressableCache::Initialize());
        SpawnYaml("{components: [!MonoQuestTracker {}]}");
        player = &Place("Player", {0, 0, -5});
        corvin = &Place("townspeople/Corvin", {-5, 0, -5});
        BeginCareer();
    }

    BoatTeleportResolverBehaviour& Boat() const {
        return player->Owner().RequireComponent<BoatTeleportResolverBehaviour>();
    }

    MarovaneTeleportResolverBehaviour& Flourish() const {
        return player->Owner().RequireComponent<MarovaneTeleportResolverBehaviour>();
    }

    static void SetTrip(const char* state) {
        Inject::Get<IQuestTracker>()->SetQuestState(
            Assets::Load<QuestIdDefinition>("quests/Mossback/Quest")->Id(),
            Assets::Load<QuestStateConfig>(state)->State());
    }

    static bool IsSplashUp() { return Scenes::FindComponent<UI::SplashScreenCanvas>() != nullptr; }

    Keepers keepers;
    Actors::ActorEntity* player = nullptr;
    Actors::ActorEntity* corvin = nullptr;
};

TEST_F(Journeys, TheBoatBlocksAutosavesUntilTheFadeInAndAnswersHalfASecondLater) {
    SetTrip("quests/States/Done");
    const auto reply = Boat().Resolve(BoatTeleportToMessage{across, noRotation});
    Step();
    EXPECT_EQ(keepers.blockers, 1);
    EXPECT_TRUE(IsSplashUp());

    StepSeconds(2.2);
    EXPECT_LT(glm::distance(player->Position(), across), 0.05f) << "moved once the screen is black";

    StepSeconds(4.1);
    // Landed beside the painter, and stepped out of their way as far as his head needs.
    EXPECT_LT(glm::distance(corvin->Position(), across + Vec3(0.5f, 0.0f, 0.5f)), 0.3f);
    const Keepers::Rehoming home{Assets::Load<DayCyclePhaseDefinition>("town/Phases/Day")->Id(), corvin->Id(),
                                 Assets::Load<HomeDefinition>("town/Homes/Corvin")->Id()};
    EXPECT_EQ(keepers.homes, std::vector{home});

    StepSeconds(9.7); // 16 s in: the fade back in is yet to begin.
    EXPECT_EQ(keepers.blockers, 1);

    StepSeconds(0.2);
    EXPECT_EQ(keepers.blockers, 0);
    EXPECT_FALSE(reply->IsDone());
    StepSeconds(0.5);
    ASSERT_TRUE(reply->IsDone());
    EXPECT_EQ(reply->Resolve().responder.Get(), player);

    StepSeconds(7.6);
    EXPECT_FALSE(IsSplashUp());
    EXPECT_EQ(keepers.blockers, 0);
}

TEST_F(Journeys, ACompanionInAnotherStateStaysBehind) {
    SetTrip("quests/States/Ready");
    static_cast<void>(Boat().Resolve(BoatTeleportToMessage{across, noRotation}));
    StepSeconds(12.0);
    EXPECT_GT(glm::distance(corvin->Position(), across), 3.0f);
    EXPECT_TRUE(keepers.homes.empty());
}

TEST_F(Journeys, TheFlourishBlocksAutosavesForTwelveSecondsAndAnswersHalfASecondLater) {
    const auto reply = Flourish().Resolve(MarovaneTeleportToMessage{across, noRotation});
    EXPECT_EQ(log.Take(LogLevel::Info, "GOT THE MESSAGE"), 1);
    StepSeconds(2.2);
    EXPECT_LT(glm::distance(player->Position(), across), 0.05f);

    StepSeconds(9.8);
    EXPECT_EQ(keepers.blockers, 1);
    StepSeconds(0.2);
    EXPECT_EQ(keepers.blockers, 0);
    EXPECT_FALSE(reply->IsDone());
    StepSeconds(0.5);
    EXPECT_TRUE(reply->IsDone());
}

// A game closed in the first seconds of a trip, before the screen is black, saves once more in the next frame:
// by then the boat has set the player and the companion down, the companion in the new home, and the flourish
// its traveller, as their trips would have.
TEST_F(Journeys, TheGameQuittingLandsTheBoatBeforeTheLastSave) {
    SetTrip("quests/States/Done");
    static_cast<void>(Boat().Resolve(BoatTeleportToMessage{across, noRotation}));
    StepSeconds(1.0);
    ASSERT_GT(glm::distance(player->Position(), across), 3.0f);

    Application::FinishQuitting();
    EXPECT_LT(glm::distance(player->Position(), across), 0.05f);
    EXPECT_LT(glm::distance(corvin->Position(), across + Vec3(0.5f, 0.0f, 0.5f)), 0.05f);
    EXPECT_EQ(keepers.homes.size(), 1u);
}

TEST_F(Journeys, TheGameQuittingLandsTheFlourishBeforeTheLastSave) {
    static_cast<void>(Flourish().Resolve(MarovaneTeleportToMessage{across, noRotation}));
    StepSeconds(1.0);
    ASSERT_GT(glm::distance(player->Position(), across), 3.0f);

    Application::FinishQuitting();
    EXPECT_LT(glm::distance(player->Position(), across), 0.05f);
    log.Take(LogLevel::Info, "GOT THE MESSAGE");
}

// However a trip is cut short, autosaving goes on, nothing is left on screen and whoever waits goes on waiting
// no longer. A trip cut after its fade in must not lift the block a second time.
TEST_F(Journeys, ATripCutShortLetsGoOfEverythingOnce) {
    const struct {
        const char* name;
        bool isBoat;
        double secondsIn;
        bool isDestroyed; ///< Else the player's object is switched off, as a scene going does.
    } cases[] = {
        {"the boat, quit while going dark", true, 1.0, true},
        {"the boat, its scene going during the logo", true, 9.0, false},
        {"the boat, quit after the fade in began", true, 17.0, true},
        {"the flourish, quit while across", false, 5.0, true},
        {"the flourish, its scene going after the answer", false, 13.0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A resolver of its own on the player, so that each case starts afresh.
        GameObject& ferry = GameObject::Create("Ferry", &player->Owner());
        WaitablePtr<TeleportToReplyData> reply;
        if (c.isBoat)
            reply = ferry.AddComponent<BoatTeleportResolverBehaviour>().Resolve({across, noRotation});
        else
            reply = ferry.AddComponent<MarovaneTeleportResolverBehaviour>().Resolve({across, noRotation});
        StepSeconds(c.secondsIn);

        if (c.isDestroyed)
            ferry.Destroy();
        else
            ferry.SetActive(false);
        Step(2);

        EXPECT_EQ(keepers.blockers, 0);
        EXPECT_TRUE(reply->IsDone()) << "whoever waits on the trip goes on";
        EXPECT_FALSE(IsSplashUp());

        if (!c.isDestroyed) // A destroyed ferry is gone by now.
            ferry.Destroy();
        Step();
    }
    log.Take(LogLevel::Info, "GOT THE MESSAGE");
}

} // namespace
} // namespace Marovane::World
