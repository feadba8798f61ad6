/*
 * Tracks which actors are in a watched region and now and then starts a gossip among them. Region
 * events keep actorsInRange up to date while the component is enabled. On certain frames Poll
 * filters the config's entries into eligibleGossips, draws one at random and passes it to the
 * conversation tracker. The bark trigger at the end uses the same tracker to let one actor talk to
 * itself on request.
 */
#include "game/conversation/gossip/GossipConversationTriggerer.h"

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "game/core/authoring/FieldAttributes.h"

namespace Marovane::Gossiping {

void GossipConversationTriggererConfig::Describe(TypeBuilder<GossipConversationTriggererConfig>& type) {
    type.Field("mainCharacter", &GossipConversationTriggererConfig::mainCharacter);
    type.Field("region", &GossipConversationTriggererConfig::region);
    type.Field("gossipEntries", &GossipConversationTriggererConfig::gossipEntries);
    type.Field("conversationConfig", &GossipConversationTriggererConfig::conversationConfig);
}

void GossipConversationTriggerer::Describe(TypeBuilder<GossipConversationTriggerer>& type) {
    type.Field("config", &GossipConversationTriggerer::config);
    type.Field("debugIgnoreEligibility", &GossipConversationTriggerer::debugIgnoreEligibility);
    Authoring::RequireNotNullOrEmpty(
        type.Field("gossipStopperQuest", &GossipConversationTriggerer::gossipStopperQuest));
    Authoring::RequireNotNullOrEmpty(
        type.Field("gossipStopperQuestState", &GossipConversationTriggerer::gossipStopperQuestState));
    type.Field("gossipIndoorsRegion", &GossipConversationTriggerer::gossipIndoorsRegion);
    type.Field("mainCharacter", &GossipConversationTriggerer::mainCharacter);
}

void GossipConversationTriggerer::OnCreate() {
    // Room is set aside up front, so the list doesn't reallocate until more than expectedCrowd
    // actors are present.
    actorsInRange.reserve(expectedCrowd);
    if (config && std::ranges::count(config->gossipEntries, nullptr) > 0)
        Log::Error("The gossip of '{}' has an empty slot among its entries", Owner().Name());
}

void GossipConversationTriggerer::OnEnable() {
    regionChangeBroadcaster->onActorEnterRegion.Add(this, &GossipConversationTriggerer::OnEnter);
    regionChangeBroadcaster->onActorLeaveRegion.Add(this, &GossipConversationTriggerer::OnLeave);
}

void GossipConversationTriggerer::OnDisable() {
    regionChangeBroadcaster->onActorEnterRegion.Remove(this, &GossipConversationTriggerer::OnEnter);
    regionChangeBroadcaster->onActorLeaveRegion.Remove(this, &GossipConversationTriggerer::OnLeave);
    // No leave events arrive while this is disabled, so ids kept here could belong to actors who
    // have long gone.
    actorsInRange.clear();
    eligibleGossips.clear();
}

// Without a config or a region nothing is watched. The config's main character is left out and so
// never gets into actorsInRange; if none is set, everybody counts.
bool GossipConversationTriggerer::IsWatched(const IActor& actor, RegionId region) const {
    if (!config || !config->region || config->region->Id() != region)
        return false;
    return !config->mainCharacter || config->mainCharacter->Id() != actor.Id();
}

void GossipConversationTriggerer::OnEnter(IActor& actor, RegionId region) {
    // A repeated enter event adds nothing, so an id stands in the list once.
    if (IsWatched(actor, region) && !IsPresent(actor.Id()))
        actorsInRange.push_back(actor.Id());
}

void GossipConversationTriggerer::OnLeave(IActor& actor, RegionId region) {
    if (IsWatched(actor, region))
        std::erase(actorsInRange, actor.Id());
}

void GossipConversationTriggerer::OnUpdate() {
    // A pass that falls due outside the player-controlled state is dropped, not made up for later.
    if (Time::FrameCount() % framesBetweenPasses == 0 && playerControlledState->IsCurrentState())
        Poll();
}

// Keeps a gossip on the main character's side of the door: if that character is indoors both
// participants must be too, and if not, neither may be. An invalid id passes on either side. The
// main character here is the component's own field, not the config's, and without it or the region
// the test is off.
bool GossipConversationTriggerer::MatchesIndoors(const EligbleGossipConversation& gossip) {
    if (!gossipIndoorsRegion || !mainCharacter)
        return true;

    const RegionId indoors = gossipIndoorsRegion->Id();
    const bool isMainInside = regionChangeBroadcaster->IsActorInRegion(mainCharacter->Id(), indoors);
    const auto sameSide = [&](ActorId actor) {
        return !actor.IsValid() || regionChangeBroadcaster->IsActorInRegion(actor, indoors) == isMainInside;
    };
    return sameSide(gossip.conversant) && sameSide(gossip.speaker);
}

// Returns true only when a conversation has been handed to the tracker.
bool GossipConversationTriggerer::Poll() {
    if (!config)
        return false;
    eligibleGossips.clear();

    const Conversations::ActivationContext context{.questId = QuestId()};
    for (const Ref<GossipEntry>& entry : config->gossipEntries) {
        if (!entry)
            continue; // Refused as the data loaded.
        if (!debugIgnoreEligibility && !entry->IsEligibleForActivation(context))
            continue;

        // Eligibility is settled once for the whole entry, but cooldown, presence and side are
        // tested for each of its gossips, so an entry can contribute some and not others.
        for (std::size_t i = 0; i < entry->Count(); ++i) {
            EligbleGossipConversation gossip = entry->Get(i);
            if (gossipPoller->IsOnCooldown(gossip.id, gossip.groupId) || !IsPresent(gossip.speaker) ||
                !IsPresent(gossip.conversant) || !MatchesIndoors(gossip))
                continue;
            eligibleGossips.push_back(std::move(gossip));
        }
    }
    if (eligibleGossips.empty())
        return false;

    // The draw is over gossips, not entries: an entry with three eligible ones has three times the
    // chance of an entry with one. The upper bound has to be exclusive for the index to stay
    // inside the vector.
    const auto pick =
        static_cast<std::size_t>(Random::Shared().Range(0, static_cast<int>(eligibleGossips.size())));
    // This refers into eligibleGossips, so the vector must not change before the last use of
    // `chosen`.
    const EligbleGossipConversation& chosen = eligibleGossips[pick];
    const ConversationTrigger trigger = chosen.Trigger();
    // A refusal here or by the quest check below sets no cooldown, so the same gossip can be drawn
    // again on the next pass.
    if (!conversationTracker->CanStartConversation(config->conversationConfig, chosen.speaker,
                                                   chosen.conversant, trigger))
        return false;
    if (questTracker->GetQuestState(gossipStopperQuest->Id()) == gossipStopperQuestState->State())
        return false;

    // A gossip whose people have gone from the scene has nobody to say it: it is not started, and rests all
    // the same, so that the pick moves on to another.
    gossipPoller->SetOnCooldown(chosen.id, chosen.groupId);
    IActor* speaker = actorDictionary->FindActor(chosen.speaker);
    IActor* conversant = actorDictionary->FindActor(chosen.conversant);
    if (!speaker || !conversant)
        return false;

    conversationTracker->StartConversation(&Owner(), config->conversationConfig, *speaker, *conversant,
                                           trigger);
    return true;
}

void MonoCustomBarkTrigger::Describe(TypeBuilder<MonoCustomBarkTrigger>& type) {
    type.Field("config", &MonoCustomBarkTrigger::config);
    type.Field("actorDefinition", &MonoCustomBarkTrigger::actorDefinition);
    type.Field("conversationTrigger", &MonoCustomBarkTrigger::conversationTrigger);
}

// The same actor is both speaker and conversant. It is looked up only after the tracker has
// agreed, and if it isn't found nothing starts.
void MonoCustomBarkTrigger::StartBarkConversation() {
    const ActorId id = actorDefinition ? actorDefinition->Id() : ActorId();
    if (!conversationTracker->CanStartConversation(config, id, id, conversationTrigger))
        return;
    if (IActor* actor = actorDictionary->FindActor(id))
        conversationTracker->StartConversation(&Owner(), config, *actor, *actor, conversationTrigger);
}

} // namespace Marovane::Gossiping
