#pragma once

#include "engine/scene/GameObject.h"
#include "game/contracts/actors/IActorDictionary.h"
#include "game/contracts/actors/IPlayerControlledState.h"
#include "game/contracts/conversation/IActorConversationTracker.h"
#include "game/contracts/world/IActorRegionChangeBroadcaster.h"
#include "game/conversation/gossip/GossipConversation.h"
#include "game/conversation/gossip/GossipEntry.h"

#include <algorithm>
#include <span>

namespace Marovane::Gossiping {

/// Who may gossip where, and how.
class GossipConversationTriggererConfig final : public Asset {
public:
    Ref<ActorDefinition> mainCharacter; ///< The player's character, who never gossips.
    Ref<RegionEntry> region;
    std::vector<Ref<GossipEntry>> gossipEntries;
    GossipConversationConfig conversationConfig;

    static void Describe(TypeBuilder<GossipConversationTriggererConfig>& type);
};

/// Starts gossip between the townspeople in one region while the player walks about: every 5th frame it
/// gathers the gossip whose rules hold, whose people are there and which is not resting, and starts one of
/// them at random.
///
/// It learns who is in the region only from those who enter after it is enabled.
class GossipConversationTriggerer final : public Component {
public:
    Ref<GossipConversationTriggererConfig> config;
    bool debugIgnoreEligibility = false;

    /// While this quest is in this state, nobody gossips. Both are required.
    Ref<QuestIdDefinition> gossipStopperQuest;
    Ref<QuestStateConfig> gossipStopperQuestState;

    /// With both set, people gossip only when on the same side of the region's edge as the main character.
    Ref<RegionEntry> gossipIndoorsRegion;
    Ref<ActorDefinition> mainCharacter;

    static void Describe(TypeBuilder<GossipConversationTriggerer>& type);

    /// One pass, as a 5th frame runs it. Answers whether a gossip started.
    bool Poll();

    /// In the order in which they came.
    std::span<const ActorId> ActorsInRange() const { return actorsInRange; }

private:
    static constexpr int framesBetweenPasses = 5;
    static constexpr std::size_t expectedCrowd = 64;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void OnEnter(IActor& actor, RegionId region);
    void OnLeave(IActor& actor, RegionId region);
    bool IsWatched(const IActor& actor, RegionId region) const;

    bool IsPresent(ActorId actor) const {
        return !actor.IsValid() || std::ranges::find(actorsInRange, actor) != actorsInRange.end();
    }
    bool MatchesIndoors(const EligbleGossipConversation& gossip);

    InjectReference<IActorDictionary> actorDictionary;
    InjectReference<IFameTracker> fameTracker;
    InjectReference<IQuestTracker> questTracker;
    InjectReference<IGossipPoller> gossipPoller;
    InjectReference<IActorRegionChangeBroadcaster> regionChangeBroadcaster;
    InjectReference<IPlayerControlledState> playerControlledState;
    InjectReference<IActorConversationTracker> conversationTracker;

    // A plain list, kept between comings and goings, so that a busy square allocates nothing.
    std::vector<ActorId> actorsInRange;
    std::vector<EligbleGossipConversation> eligibleGossips;
};

/// Lets one actor bark a line to itself when a region asks.
class MonoCustomBarkTrigger final : public Component {
public:
    GossipConversationConfig config;
    Ref<ActorDefinition> actorDefinition;
    ConversationTrigger conversationTrigger;

    static void Describe(TypeBuilder<MonoCustomBarkTrigger>& type);

    /// Nothing when the actor is not in the scene.
    void StartBarkConversation();

private:
    InjectReference<IActorDictionary> actorDictionary;
    InjectReference<IActorConversationTracker> conversationTracker;
};

} // namespace Marovane::Gossiping
