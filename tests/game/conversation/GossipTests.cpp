/*
 * Runs the gossip poller and triggerer in a small scene and checks who may gossip, when, and how
 * long a group rests afterwards. The fixture adds YAML assets, spawns the two components and
 * raises region events by hand, so a triggerer knows just the people who are sent in. A test then
 * either steps frames and lets the poller do its passes, or sets isWalking to false and calls
 * Poll() itself. What was said comes back as notes through Shown(), which is also called to
 * discard earlier notes.
 */
#include "ConversationStage.h"
#include "engine/base/Time.h"
#include "game/contracts/actors/IPlayerControlledState.h"
#include "game/contracts/world/IActorRegionChangeBroadcaster.h"
#include "game/conversation/gossip/GossipConversationTriggerer.h"
#include "game/conversation/gossip/GossipPoller.h"

#include <set>

namespace Marovane::Gossiping {
namespace {

using Conversations::Note;

/// Pia and Tobbin in the square, a poller, and gossip between them in the kinds "gossip/...".
class Gossip : public Conversations::ConversationStage, public IPlayerControlledState {
protected:
    Gossip() {
        Inject::OverrideAlias<IPlayerControlledState>(this);
        tobbin = &Place("townspeople/Tobbin", {4, 0, -5});
        Step(2);
        // Entry 7 holds three conversations, which GossipId counts from zero: (7, 0) is Pia's
        // bread in group 1, (7, 1) is Tobbin's rain in group 2. The third has no group and needs
        // Corvin, whom no test brings into the square.
        Assets::AddYaml("gossip", R"(
--- !ConversationIdDefinition {assetName: GossipId, id: 40}
--- !GossipGroupEntry {assetName: Idle, id: 1}
--- !GossipGroupEntry {assetName: Weather, id: 2}
--- !ConversationScript
assetName: Lines
bread: [$Note('bread')]
rain: [$Note('rain')]
boat: [$Note('boat')]
--- !GossipEntry
assetName: Square
id: 7
graph: Lines
conversations:
  - {group: Idle, speaker: people/Actors/Pia, conversant: people/Actors/Tobbin, trigger: bread}
  - {group: Weather, speaker: people/Actors/Tobbin, conversant: people/Actors/Pia, trigger: rain}
  - {speaker: people/Actors/Pia, conversant: people/Actors/Corvin, trigger: boat}
)");
    }

    // The alias points at the fixture itself, so it has to go before the fixture does.
    ~Gossip() override { Inject::ClearAlias<IPlayerControlledState>(this); }

    // Holds back the poller's passes but not a direct triggerer.Poll(), which several tests depend
    // on.
    bool IsCurrentState() const override { return isWalking; }

    // The settings are pasted into a YAML flow mapping, so they must be comma-separated pairs
    // without outer braces.
    GossipPoller& SpawnPoller(const std::string& settings) {
        return SpawnYaml("components: [!GossipPoller {fallbackGroup: gossip/Idle, " + settings + "}]")
            .RequireComponent<GossipPoller>();
    }

    GossipConversationTriggerer& SpawnTriggerer(const char* kind = "gossip/GossipId") {
        // Each call numbers its config anew, as the asset is added under that name; the second
        // format call reads the `configs` that the first has just raised. The doubled braces come
        // out of fmt as single ones, giving {idDefinition: gossip/GossipId}.
        Assets::AddYaml("gossip-config" + std::to_string(++configs), fmt::format(R"(
!GossipConversationTriggererConfig
mainCharacter: people/Actors/Player
region: town/Regions/Square
gossipEntries: [gossip/Square]
conversationConfig: {{idDefinition: {}}}
)",
                                                                                 kind));
        auto& triggerer = SpawnYaml(fmt::format(R"(
components:
  - !GossipConversationTriggerer
    config: gossip-config{}
    gossipStopperQuest: quests/Pennants/Quest
    gossipStopperQuestState: quests/States/Done
)",
                                                configs))
                              .RequireComponent<GossipConversationTriggerer>();
        Enter({&*pia, &*tobbin, &*player});
        return triggerer;
    }

    // Raises the event without moving anybody, so being in a region here does not depend on where
    // the actors stand.
    static void Enter(std::initializer_list<IActor*> actors, const char* region = "town/Regions/Square") {
        for (IActor* actor : actors)
            Inject::Get<IActorRegionChangeBroadcaster>()->onActorEnterRegion.Raise(
                *actor, Assets::Load<RegionEntry>(region)->Id());
    }

    /// The gossip that started over so many frames.
    static std::string Heard(int frames) {
        Step(frames);
        return Shown();
    }

    Handle<Actors::ActorEntity> tobbin;
    bool isWalking = true;
    int configs = 0;
};

TEST_F(Gossip, OneGossipStartsInEveryFifthFrameWhileThePlayerWalksFreely) {
    SpawnPoller("cooldownSettings: [{group: gossip/Idle}, {group: gossip/Weather}]");
    auto& triggerer = SpawnTriggerer();
    EXPECT_EQ(triggerer.ActorsInRange().size(), 2u) << "the player is never one of the gossips";

    isWalking = false;
    EXPECT_EQ(Heard(20), "") << "nobody gossips while the player is busy";

    isWalking = true;
    // Goes on to the next frame number divisible by 5, and by a full five if already on one: from
    // 23 it steps 2, from 25 it steps 5. The ten frames counted below hold two such numbers, for
    // instance 30 and 35 after 25.
    Step(5 - Time::FrameCount() % 5);
    Shown();
    int started = 0;
    for (int frame = 0; frame < 10; ++frame) {
        Step(1);
        const std::string heard = Shown();
        EXPECT_TRUE(heard == "" || heard == "bread" || heard == "rain") << "Corvin is not in the square";
        started += heard.empty() ? 0 : 1;
    }
    EXPECT_EQ(started, 2) << "one a pass, and a pass every 5th frame";
}

TEST_F(Gossip, ACooldownHoldsItsGroupOrEveryGroupAndGroupZeroIsTheFallbacks) {
    const struct {
        const char* name;
        const char* settings;
        GossipGroupId group;
        bool idleRests, weatherRests, sameGossipRestsAfterGroup;
    } cases[] = {
        {"a group rests for its own time", "cooldownSettings: [{group: gossip/Idle, globalCooldown: 5}]",
         GossipGroupId(1), true, false, false},
        {"group 0 rests as the fallback", "cooldownSettings: [{group: gossip/Idle, globalCooldown: 5}]",
         GossipGroupId(), true, false, false},
        {"a group without settings uses the fallback's",
         "cooldownSettings: [{group: gossip/Idle, globalCooldown: 5, instanceCooldown: 20}]",
         GossipGroupId(2), false, true, true},
        {"every group with settings rests",
         "setGlobalCooldownRegardlessOfGroup: true, cooldownSettings: [{group: gossip/Idle, globalCooldown: "
         "5}, "
         "{group: gossip/Weather, globalCooldown: 5}]",
         GossipGroupId(1), true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // In the third case group 2 has no settings and borrows Idle's times, yet the rest falls
        // on group 2 itself. After 6 seconds its 5 are over, while gossip (7, 0) still has 14 of
        // its 20 to go.
        GossipPoller& poller = SpawnPoller(c.settings);
        // Both belong to entry 7 but are different conversations, so when `other` rests, the
        // reason is its group and not the instance cooldown.
        const GossipId gossip(7, 0), other(7, 1);
        poller.SetOnCooldown(gossip, c.group);
        EXPECT_EQ(poller.IsOnCooldown(other, GossipGroupId(1)), c.idleRests);
        EXPECT_EQ(poller.IsOnCooldown(other, GossipGroupId(2)), c.weatherRests);
        // An implication: it demands something just where the case expects a rest that outlives
        // the group's.
        EXPECT_TRUE(poller.IsOnCooldown(gossip, c.group) || !c.sameGossipRestsAfterGroup);
        StepSeconds(6);
        EXPECT_FALSE(poller.IsOnCooldown(other, c.group)) << "the group's rest is over";
        EXPECT_EQ(poller.IsOnCooldown(gossip, c.group), c.sameGossipRestsAfterGroup);
        poller.Owner().DestroyNow();
        Step(1);
    }
}

TEST_F(Gossip, AGossipThatTheTrackerRefusesDoesNotRestAndStartsLater) {
    SpawnPoller("cooldownSettings: [{group: gossip/Idle, globalCooldown: 100, instanceCooldown: 100}]");
    auto& triggerer = SpawnTriggerer("kinds/ChatId"); // Which may not start during a talk.
    isWalking = false;

    Talk("talk: [{WaitForSeconds: 0.1}]"); // Pia is busy with the player.
    EXPECT_FALSE(triggerer.Poll());
    EXPECT_FALSE(Inject::Get<IGossipPoller>()->IsOnCooldown(GossipId(7, 0), GossipGroupId(1)));

    Step(10);
    Shown();
    EXPECT_TRUE(triggerer.Poll()) << "the talk is over";
    Step(1);
    EXPECT_TRUE(Shown() == "bread" || Shown() == "rain");
    // The first poll put one group to rest, whichever it picked, so this one has to take the
    // other. Weather has no settings and rests by Idle's 100 seconds, which leaves nothing for a
    // third.
    EXPECT_TRUE(triggerer.Poll()) << "the other group does not rest";
    EXPECT_FALSE(triggerer.Poll()) << "each gossip rests for the fallback's long time";
}

TEST_F(Gossip, NothingStartsWhileTheStopperQuestHoldsOrWithoutItsPeople) {
    SpawnYaml("components: [!MonoQuestTracker {}]");
    SpawnPoller("cooldownSettings: [{group: gossip/Idle}]");
    auto& triggerer = SpawnTriggerer();
    isWalking = false;
    const auto pennants = Assets::Load<QuestIdDefinition>("quests/Pennants/Quest")->Id();
    Inject::Get<IQuestTracker>()->SetQuestState(
        pennants, Assets::Load<QuestStateConfig>("quests/States/Done")->State());
    EXPECT_FALSE(triggerer.Poll());

    // Takes the quest off Done, so that the stopper does not account for the next refusal.
    Inject::Get<IQuestTracker>()->SetQuestState(
        pennants, Assets::Load<QuestStateConfig>("quests/States/Active")->State());
    Inject::Get<IActorRegionChangeBroadcaster>()->onActorLeaveRegion.Raise(
        *tobbin, Assets::Load<RegionEntry>("town/Regions/Square")->Id());
    EXPECT_FALSE(triggerer.Poll()) << "every gossip needs Tobbin or Corvin";

    // Pia was still in the square until here. Turning the triggerer off drops her, and turning it
    // on again raises no new enter event.
    triggerer.SetEnabled(false);
    triggerer.SetEnabled(true);
    EXPECT_TRUE(triggerer.ActorsInRange().empty()) << "it learns only from those who enter again";
}

TEST_F(Gossip, AnEmptyRuleSlotMakesAnEntryEligibleAndIdsPackTheirEntry) {
    // The second ruleset wants a quest at Done, which this test does not bring about, so the
    // eligibility comes from the null slot.
    const auto entry = LoadYaml<GossipEntry>(R"(
!GossipEntry
id: 3
activationRulesets:
  - null
  - !QuestStateEqualsActivationRule {quest: quests/Pennants/Quest, state: quests/States/Done}
)");
    EXPECT_TRUE(entry->IsEligibleForActivation({}));

    const GossipId id(7, 2);
    // The entry takes the upper 32 bits and the conversation the lower: 7 * 4294967296 + 2 =
    // 30064771074.
    EXPECT_EQ(id.id, 7ull * (1ull << 32) + 2);
    EXPECT_EQ(id.ToString(), fmt::format("[{} (7 | 2)]", id.id));
    // The packed number keeps all 64 bits, 0xFFFFFFFF80000001, while the text gives the lower half
    // without its top bit, so 0x80000001 reads as 1.
    EXPECT_EQ(GossipId(0xFFFFFFFFu, 0x80000001u).ToString(), "[18446744071562067969 (4294967295 | 1)]");
}

TEST_F(Gossip, ABarkTriggerLetsOneActorSpeakToItselfAndNobodyWhoIsAbsent) {
    auto& bark = SpawnYaml(R"(
components:
  - !MonoCustomBarkTrigger
    config: {idDefinition: gossip/GossipId}
    actorDefinition: people/Actors/Pia
    conversationTrigger: {graph: gossip/Lines, customEventName: bread}
)")
                     .RequireComponent<MonoCustomBarkTrigger>();
    bark.StartBarkConversation();
    Step(1);
    EXPECT_EQ(Shown(), "bread");

    bark.actorDefinition = Assets::Load<ActorDefinition>("people/Actors/Corvin");
    bark.StartBarkConversation();
    Step(1);
    EXPECT_EQ(Shown(), "") << "Corvin is not in the scene";
}

/// Who is indoors, as the test says.
struct Indoors final : IActorRegionChangeBroadcaster {
    void PollCurrentState(const OnActorInRegion&, bool) override {}
    void PollCurrentState(const OnActorInRegion&, RegionId) override {}
    // Ignores the region, so the one set answers for whichever region is asked about.
    bool IsActorInRegion(ActorId actor, RegionId) override { return inside.contains(actor); }

    std::set<ActorId> inside;
};

TEST_F(Gossip, PeopleGossipOnlyOnThePlayersSideOfTheIndoorsRegion) {
    Indoors indoors;
    // Must come before the spawn: Enter raises its event on the broadcaster injected at that time,
    // and the triggerer has to be listening to the same one.
    Inject::OverrideAlias<IActorRegionChangeBroadcaster>(&indoors);
    SpawnPoller("cooldownSettings: [{group: gossip/Idle}]");
    auto& triggerer = SpawnTriggerer();
    triggerer.gossipIndoorsRegion = Assets::Load<RegionEntry>("town/Regions/Shop");
    triggerer.mainCharacter = Assets::Load<ActorDefinition>("people/Actors/Player");
    isWalking = false;

    const struct {
        const char* name;
        bool piaInside, tobbinInside, playerInside, gossips;
    } cases[] = {
        {"one in, one out", true, false, false, false},
        {"one in, one out, with the player in", true, false, true, false},
        {"both out, the player in", false, false, true, false},
        {"both out with the player", false, false, false, true},
        {"all three in", true, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        indoors.inside.clear();
        if (c.piaInside)
            indoors.inside.insert(pia->Id());
        if (c.tobbinInside)
            indoors.inside.insert(tobbin->Id());
        if (c.playerInside)
            indoors.inside.insert(player->Id());
        EXPECT_EQ(triggerer.Poll(), c.gossips);
    }
    // `indoors` is a local and dies at the end of the body, before the fixture, so the triggerer
    // is turned off and the alias cleared while it still exists.
    triggerer.SetEnabled(false);
    Inject::ClearAlias<IActorRegionChangeBroadcaster>(&indoors);
}

} // namespace
} // namespace Marovane::Gossiping
