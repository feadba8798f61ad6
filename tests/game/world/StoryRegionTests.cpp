/*
 * Walks actors in and out of regions and checks what the triggers there do to homes,
 * conversations, quest states, items and the clock. Registrar and Clock stand in for the services
 * that the triggers call, and record those calls instead of acting on them. Play runs a table of
 * cases: it spawns a trigger at a spot for each, then sets the quest, clears the records, moves
 * Pia in and compares. Tests that need leaving, repeated visits or a longer story place their own
 * actors and regions and move them step by step.
 */
#include "WorldStage.h"
#include "engine/scene/Scenes.h"
#include "game/contracts/actors/IActorDictionary.h"
#include "game/contracts/conversation/IActorConversationTracker.h"
#include "game/contracts/quests/IQuestTracker.h"
#include "game/contracts/world/IActorHome.h"
#include "game/contracts/world/IActorHomeTracker.h"
#include "game/items/actors/ActorInventory.h"
#include "game/world/regions/StoryRegionTriggers.h"
#include "game/world/teleports/TeleportQuestTriggers.h"

namespace Marovane::World {
namespace {

/// Keeps each home and conversation that it is asked for, and allows conversations while `isFree`.
struct Registrar final : InjectObject, DefaultDayPhaseHomeSetter, DefaultActorConversationTracker {
    // Registers the object under both interfaces, so that what the triggers ask of either service
    // ends up in the lists below.
    Registrar() : InjectObject(true) {
        DefineAs<IDayPhaseHomeSetter>(this);
        DefineAs<IActorConversationTracker>(this);
    }

    // The phase is dropped, so one home set for three phases shows up as three equal entries.
    void SetHomeForActorAtPhase(DayCyclePhaseId, ActorId actor, HomeId home) override {
        homes.emplace_back(actor, home);
    }
    bool CanStartConversation(const IConversationConfig&, ActorId, ActorId,
                              const ConversationTrigger&) override {
        return isFree;
    }
    // Nothing is really started. The speaker's id is kept, which is enough to count talks and tell
    // who began them.
    void StartConversation(GameObject*, const IConversationConfig&, IActor& speaker, IActor&,
                           const ConversationTrigger&) override {
        talks.push_back(speaker.Id());
    }

    std::vector<std::pair<ActorId, HomeId>> homes;
    std::vector<ActorId> talks;
    bool isFree = true;
};

/// Pia walks into one trigger's region after another, each trigger with a region of its own.
class StoryRegions : public WorldStage {
protected:
    // Members are constructed before this body runs, so the registrar is already registered when
    // the trackers spawn.
    StoryRegions() { SpawnStoryTrackers(); }

    // The counts of homes and talks belong to one case alone, because Play clears both lists
    // before each walk.
    struct Case {
        const char* name;
        std::string trigger; ///< Its type and fields, which the region's are added to.
        const char* tripBefore;
        std::size_t homes;
        const char* tripAfter;
        std::size_t talks = 0;
    };

    /// Each case's trigger stands at a spot of its own, which its region covers and no other.
    /// Returns whoever else was placed, if anybody.
    Actors::ActorEntity* Play(std::span<const Case> cases, const std::string& other = "",
                              const std::function<void(Actors::ActorEntity&)>& prepare = {}) {
        // Six names for the six spots of SpotAt, so a table may hold six cases at most. A seventh
        // would have no name and would land on the spot of the fourth.
        static const char* regions[] = {"Square", "Street", "Shop", "Lakeside", "Gallery", "Studio"};
        EXPECT_LE(cases.size(), std::size(regions));
        for (std::size_t i = 0; i < cases.size(); ++i) {
            // The cubes are 3 wide and the spots at least 6 apart, so no two regions overlap.
            // Destination is a child, so its position counts from the spot: for the first case,
            // (-6, 0, -5) + (2, 0, 3) = (-4, 0, -2).
            SpawnYaml(fmt::format(R"(
position: {}
children: [{{name: Destination, position: [2, 0, 3]}}]
components:
  - !CubeRegion {{region: town/Regions/{}, size: 3}}
  - !{}
)",
                                  Spot(i), regions[i], WithRegion(cases[i].trigger, regions[i])));
        }
        // Both actors start away from the spots, so that nothing is triggered before the first
        // case has set its quest.
        auto& pia = Place("townspeople/Pia", {-8, 0, -8});
        Actors::ActorEntity* someoneElse = other.empty() ? nullptr : &Place(other, {8, 0, -8});
        BeginCareer();
        if (prepare && someoneElse)
            prepare(*someoneElse);

        for (std::size_t i = 0; i < cases.size(); ++i) {
            const Case& c = cases[i];
            SCOPED_TRACE(c.name);
            // The quest carries over from case to case, so it is set anew each time. It is set
            // before the lists are cleared, which keeps anything that the change itself records
            // out of the counts.
            SetTrip(c.tripBefore);
            registrar.homes.clear();
            registrar.talks.clear();
            // Pia goes straight from one spot to the next, so she leaves the previous region on
            // the same move. The ignoreExitBehaviour that WithRegion adds is there for that.
            Put(pia, SpotAt(i));
            EXPECT_EQ(registrar.homes.size(), c.homes);
            EXPECT_EQ(registrar.talks.size(), c.talks);
            EXPECT_EQ(Inject::Get<IQuestTracker>()->GetQuestState(Trip()), State(c.tripAfter));
        }
        return someoneElse;
    }

    /// "Type {fields}" with the region's fields added.
    static std::string WithRegion(std::string trigger, const std::string& region) {
        // Ends in a comma because it goes in right behind the opening brace: "X {a: 1}" becomes "X
        // {regionEntries: [...], ..., a: 1}". The trigger needs a brace for this. Without one,
        // find gives npos, npos + 1 wraps to 0 and the fields land in front of the type.
        const std::string fields = fmt::format("regionEntries: [town/Regions/{}], triggerActors: "
                                               "[people/Actors/Pia], ignoreExitBehaviour: true, ",
                                               region);
        return trigger.insert(trigger.find('{') + 1, fields);
    }

    // Two rows of three: 0 to 2 at z = -5 and 3 to 5 at z = 5, with x at -6, 0 and 6. Index 4 is
    // (0, 0, 5).
    static Vec3 SpotAt(std::size_t i) {
        return {-6.0f + 6.0f * static_cast<float>(i % 3), 0.0f, i < 3 ? -5.0f : 5.0f};
    }
    static std::string Spot(std::size_t i) {
        const Vec3 spot = SpotAt(i);
        return fmt::format("[{}, 0, {}]", spot.x, spot.z);
    }

    static ActorId Person(const std::string& name) {
        return Assets::Load<ActorIdDefinition>("people/Actors/" + name)->Id();
    }
    static ItemId Money() { return Assets::Load<ItemEntryBase>("items/Tokens/Money")->Reference(); }
    static QuestId Trip() { return Assets::Load<QuestIdDefinition>("quests/Mossback/Quest")->Id(); }
    static QuestState State(const std::string& name) {
        return Assets::Load<QuestStateConfig>("quests/States/" + name)->State();
    }
    static void SetTrip(const std::string& state) {
        Inject::Get<IQuestTracker>()->SetQuestState(Trip(), State(state));
    }

    Registrar registrar;
};

TEST_F(StoryRegions, ANewHomeWaitsForItsQuestOnlyWhenToldTo) {
    // Left without its closing brace, so that each case can add fields before closing it.
    const std::string rehome =
        "{targetActor: people/Actors/Corvin, dayPhase: town/Phases/Day, newHome: town/Homes/PierEnd";
    // The first two cases leave ignoreQuestState out, and the home is set whatever the quest's
    // state. The other three turn it off, and then a wrong or absent quest stops the home as well
    // as the quest step.
    const Case cases[] = {
        {"without a quest, the home and no quest step", "GenericRegionTriggerSetNewHome " + rehome + "}",
         "Active", 1, "Active"},
        {"ignoring the quest, the home and the new state",
         "GenericRegionTriggerSetNewHome " + rehome +
             ", questEntry: quests/Mossback/Quest, newState: quests/States/Done}",
         "Active", 1, "Done"},
        {"a quest in its state moves on",
         "GenericRegionTriggerSetNewHome " + rehome +
             ", ignoreQuestState: false, questEntry: quests/Mossback/Quest, questState: "
             "quests/States/Active, "
             "newState: quests/States/Ready}",
         "Active", 1, "Ready"},
        {"a quest in another state holds it back",
         "GenericRegionTriggerSetNewHome " + rehome +
             ", ignoreQuestState: false, questEntry: quests/Mossback/Quest, questState: "
             "quests/States/Active, "
             "newState: quests/States/Ready}",
         "Offered", 0, "Offered"},
        {"waiting for a quest that is not there",
         "GenericRegionTriggerSetNewHome " + rehome +
             ", ignoreQuestState: false, newState: quests/States/Ready}",
         "Offered", 0, "Offered"},
    };
    Play(cases);
    // The first case names no quest either, but it does not wait for one. The single warning
    // belongs to the last case, which does.
    EXPECT_EQ(
        log.Take(LogLevel::Warning, "GenericRegionTriggerSetNewHome is missing one or more connections."), 1);
}

TEST_F(StoryRegions, TeleportersAndTalksLeaveAlonePeopleWhoAreNotThere) {
    // Both texts stop just before the actor's name, and the cases finish them with "Tobbin}" or
    // "Corvin}".
    const std::string teleporter =
        "GenericRegionTriggerQuestTeleporter {questEntryToCheck: quests/Mossback/Quest, "
        "requiredQuestStateToTeleport: quests/States/Active, stateToSetToAfterTeleport: "
        "quests/States/Ready, destinationTransform: Destination, newHomeToSet: "
        "town/Homes/PierEnd, dayPhase: town/Phases/Day, actorToTeleport: people/Actors/";
    const std::string talk =
        "RegionStartConversationIfQuestState {conversationConfig: conversations/Kinds/Talk, "
        "trigger: {graph: quests/Mossback/Script, customEventName: home}, speaker: "
        "people/Actors/Pia, conversant: people/Actors/";
    // Tobbin is the only other person placed. With Corvin absent, the teleporter must leave the
    // home and the quest alone too, instead of moving the story on without him.
    const Case cases[] = {
        {"Tobbin is moved and rehomed, and the quest moves on", teleporter + "Tobbin}", "Active", 1, "Ready"},
        {"nobody moves while the quest is elsewhere", teleporter + "Tobbin}", "Offered", 0, "Offered"},
        {"Corvin is not in the scene", teleporter + "Corvin}", "Active", 0, "Active"},
        {"Tobbin will talk", talk + "Tobbin}", "Active", 0, "Active", 1},
        {"Corvin cannot", talk + "Corvin}", "Active", 0, "Active", 0},
    };
    const Actors::ActorEntity* tobbin = Play(cases, "townspeople/Tobbin");
    // Only the first case moves him, to (-4, 0, -2), and the later ones must leave him there.
    EXPECT_LT(glm::distance(tobbin->Position(), SpotAt(0) + Vec3(2, 0, 3)), 0.2f);
    EXPECT_NE(Scenes::FindObject("Conversation"), nullptr) << "Tobbin's talk has its anchor";
    EXPECT_EQ(log.Take(LogLevel::Info, "Failed to set Home"), 0);
}

TEST_F(StoryRegions, AQuestStepComesOnlyFromItsStateUnlessTheCompareIsLossy) {
    const std::string step =
        "GenericRegionTriggerSetQuest {requiredQuestState: {quest: quests/Mossback/Quest, state: "
        "quests/States/Active}, setQuestState: {quest: quests/Mossback/Quest, state: "
        "quests/States/Done}";
    // The lossy compare accepts the required state or a later one. With Active required, Ready
    // passes and becomes Done while Offered still fails; the exact compare turns Ready away.
    const Case cases[] = {
        {"in the state", step + "}", "Active", 0, "Done"},
        {"past the state", step + "}", "Ready", 0, "Ready"},
        {"past the state, compared lossily", step + ", lossyCompare: true}", "Ready", 0, "Done"},
        {"short of the state, compared lossily", step + ", lossyCompare: true}", "Offered", 0, "Offered"},
        {"a blocker moves Tobbin away to a home of his own",
         "MonoCharacterBlockerRegion {actorDefinition: people/Actors/Tobbin, dayCyclePhaseToSetTo: "
         "town/Phases/Day, "
         "homeToSetTo: town/Homes/LakeRail, destinationTransform: Destination}",
         "Offered", 1, "Offered"},
    };
    const Actors::ActorEntity* tobbin = Play(cases, "townspeople/Tobbin");
    // The blocker is the fifth case, so its destination is (0, 0, 5) + (2, 0, 3) = (2, 0, 8).
    EXPECT_LT(glm::distance(tobbin->Position(), SpotAt(4) + Vec3(2, 0, 3)), 0.2f);
}

TEST_F(StoryRegions, ABarkSpeaksOnceAndOnlyWhileItsQuestAllows) {
    // Two components on one object share the work: one holds who speaks and the words, the other
    // the region and the quest state that must be met. The object has no position, so the region
    // lies around the origin.
    SpawnYaml(R"(
components:
  - !CubeRegion {region: town/Regions/Lakeside, size: 3}
  - !MonoCustomBarkTrigger
    config: {idDefinition: conversations/Kinds/GossipId}
    actorDefinition: people/Actors/Pia
    conversationTrigger: {graph: town/Mossback/Lines, customEventName: planks}
  - !RegionBarkTrigger
    regionEntries: [town/Regions/Lakeside]
    triggerActors: [people/Actors/Pia]
    needsQuestState: true
    questEntry: quests/Mossback/Quest
    questState: quests/States/Ready
)");
    auto& pia = Place("townspeople/Pia", {-8, 0, -8});
    BeginCareer();

    // Walking out again makes the next visit a new entry, without which the second try would prove
    // nothing.
    const auto walkInAndOut = [&] {
        Put(pia, {0, 0, 0});
        Put(pia, {-8, 0, -8});
    };
    // A visit that is refused must not use up the one bark, which is still due once the quest is
    // Ready.
    SetTrip("Active");
    walkInAndOut();
    EXPECT_TRUE(registrar.talks.empty()) << "the quest is not yet where the bark wants it";

    SetTrip("Ready");
    walkInAndOut();
    walkInAndOut();
    EXPECT_EQ(registrar.talks, std::vector<ActorId>{Person("Pia")}) << "one bark, and never again";
}

/// Counts the holds on the clock.
struct Clock final : InjectObject, DefaultGameTime {
    Clock() : InjectObject(true) { DefineAs<IGameTime>(this); }
    // A balance rather than a tally: 0 means that each hold was released once, and a release too
    // many would show as -1.
    void PushFixedState(DayCyclePhaseId) override { ++holds; }
    void PopFixedState(DayCyclePhaseId) override { --holds; }
    int holds = 0;
};

TEST_F(StoryRegions, TheIsletHoldsTheClockWhileItsVisitorIsThereAndNoLonger) {
    Clock clock;
    GameObject& islet = SpawnYaml(R"(
position: [6, 0, 6]
components:
  - !CubeRegion {region: town/Regions/Square, size: 3}
  - !MonoIntroBoatQuestListener
    questEntry: quests/Mossback/Quest
    questState: quests/States/Done
    actorDefinition: people/Actors/Pia
    introRegion: town/Regions/Square
    introPhase: town/Phases/Day
)");
    auto& pia = Place("townspeople/Pia", {-6, 0, -6});
    BeginCareer();

    Put(pia, {6, 0, 6});
    EXPECT_EQ(clock.holds, 1);
    Put(pia, {-6, 0, -6});
    EXPECT_EQ(clock.holds, 0);

    // She comes back first, so there is a hold to let go of when the object is switched off.
    Put(pia, {6, 0, 6});
    islet.SetActive(false);
    EXPECT_EQ(clock.holds, 0)
        << "switched off with her still there, it reports no leave, but lets go all the same";
}

// Corvin keeps the bench while the painter is out on Mossback, and is asked to row them home with the boat's
// fade: he goes back to the pier's end only once they have left the islet behind it, or he would be seen stepping
// off towards the jetty before the boat takes him.
TEST_F(StoryRegions, CorvinKeepsTheBenchUntilThePainterHasLeftTheIslet) {
    SpawnYaml("{template: town/Mossback/Islet, position: [-22, 0, -43.6]}"); // The islet on the yard.
    auto& painter = Place("Player", {-8, 0, -9.5});
    Place("townspeople/Corvin", {8, 0, -9.5});
    BeginCareer();
    SetTrip("Active");

    Put(painter, {0, 0, -4});
    EXPECT_EQ(Inject::Get<IQuestTracker>()->GetQuestState(Trip()), State("Ready"));
    // Marks where the bench entries end. The list is not cleared in this test, so whatever lies
    // beyond this index was added later.
    const std::size_t onTheBench = registrar.homes.size();
    // Without this the check below would pass on an empty list, for which all_of is true.
    ASSERT_GT(onTheBench, 0u);
    const auto corvin = Person("Corvin");
    const auto bench = Assets::Load<HomeDefinition>("town/Homes/MossbackBench")->Id();
    EXPECT_TRUE(std::ranges::all_of(registrar.homes, [&](const auto& home) {
        return home == std::pair(corvin, bench);
    })) << "landing, he goes ahead to the bench for every hour";

    SetTrip("Done"); // As the talk ends that asks him to row home.
    // Gives the regions time to react, so that homes set too early would be in the list by now.
    Step(framesForRegions);
    EXPECT_EQ(registrar.homes.size(), onTheBench) << "his homes wait for the painter to leave";

    Put(painter, {-8, 0, -9.5});
    const auto pier = Assets::Load<HomeDefinition>("town/Homes/PierEnd")->Id();
    const std::vector after(registrar.homes.begin() + std::ptrdiff_t(onTheBench), registrar.homes.end());
    // The three entries are equal because Registrar keeps no phase. Comparing the whole list also
    // rules out a fourth.
    EXPECT_EQ(after, std::vector(3, std::pair(corvin, pier))) << "the morning, the evening and the night";
    log.Take(LogLevel::Error,
             "The screen 'SplashScreenCanvas' could not be made"); // The yard has no screens.
}

TEST_F(StoryRegions, TheStudioCallToActionComesOnceAFrameAfterTheLeave) {
    SpawnYaml(R"(
position: [6, 0, 6]
components:
  - !CubeRegion {region: town/Regions/Square, size: 3}
  - !MonoStudioCTATrigger
    regionEntries: [town/Regions/Square]
    isBlacklist: true
    questEntry: quests/Mossback/Quest
    stateCriteria: quests/States/Active
    stateToSetTo: quests/States/Ready
)");
    auto& pia = Place("townspeople/Pia", {-6, 0, -6});
    BeginCareer();
    SetTrip("Active");

    Put(pia, {6, 0, 6});
    EXPECT_EQ(Inject::Get<IQuestTracker>()->GetQuestState(Trip()), State("Active"))
        << "entering does nothing";
    // Moved directly and then polled, since the new state comes later than the leave itself. The
    // wait ends as soon as the state is there and fails after framesForRegions.
    pia.Motor().Teleport({-6, 0, -6}, noRotation, true);
    ASSERT_TRUE(
        StepUntil([] { return Inject::Get<IQuestTracker>()->GetQuestState(Trip()) == State("Ready"); },
                  framesForRegions));

    // Back in the state that the trigger looks for, so a second leave would set Ready again if
    // nothing remembered the first.
    SetTrip("Active");
    Put(pia, {6, 0, 6});
    Put(pia, {-6, 0, -6});
    EXPECT_EQ(Inject::Get<IQuestTracker>()->GetQuestState(Trip()), State("Active"))
        << "once in the scene's life";
}

TEST_F(StoryRegions, ASpecialJourneyTakesTheFareAndGivesWhatItCan) {
    // The first case names neither a home nor a state to set, so no home is recorded and the quest
    // stays Active. The second names no actor, so it moves Pia, who walked in.
    const Case cases[] = {
        {"the fare is taken, a pocket that Tobbin lacks is skipped, and the rest is given",
         "SpecialQuestTeleporter {questEntryToCheck: quests/Mossback/Quest, requiredQuestStateToTeleport: "
         "quests/States/Active, actorToTeleport: people/Actors/Tobbin, itemsToTake: [items/Tokens/Money], "
         "itemsToGive: [{item: items/Tokens/Sold, inventory: items/Pockets/Display}, {item: "
         "items/Tokens/Sold}]}",
         "Active", 0, "Active"},
        {"whoever comes in is moved", "GenericRegionTriggerTeleporter {destinationTransform: Destination}",
         "Active", 0, "Active"},
    };
    // Two coins, so that the one left over shows that a single one was taken. Play runs this after
    // the career has begun and before the first walk.
    const auto giveFare = [](Actors::ActorEntity& tobbin) {
        Items::ActorInventory::GiveItems(tobbin, Money(), 2);
    };
    const Actors::ActorEntity* tobbin = Play(cases, "townspeople/Tobbin", giveFare);

    const ItemId token = Assets::Load<ItemEntryBase>("items/Tokens/Sold")->Reference();
    EXPECT_EQ(Items::ActorInventory::CountItems(*tobbin, Money()), 1);
    // One token of the two listed: the entry for the Display pocket is skipped with an error, and
    // the entry without a pocket goes through.
    EXPECT_EQ(Items::ActorInventory::CountItems(*tobbin, token), 1);
    EXPECT_EQ(log.Take(LogLevel::Error, "No subInventory 'Display' found on actor"), 1);
    EXPECT_EQ(log.Take(LogLevel::Info, "Failed to set Home, is the NewHome or DayPhase null?"), 1);
    // Play returns the other actor, so Pia is looked up by id. She was set down at (0, 0, -5) +
    // (2, 0, 3) = (2, 0, -2).
    EXPECT_LT(glm::distance(Inject::Get<IActorDictionary>()->FindActor(Person("Pia"))->Position(),
                            SpotAt(1) + Vec3(2, 0, 3)),
              0.2f);
}

} // namespace
} // namespace Marovane::World
