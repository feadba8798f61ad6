/*
 * Tells whether conditions on regions and quests hold at the moment of the call. The caller passes
 * an EnvironmentContext, from which a rule on an actor asks the region broadcaster and a rule on a
 * quest asks the quest tracker. Other rules and the two list functions combine such answers, so
 * rules can be nested.
 */
#include "game/venue/streaming/EnvironmentRules.h"

#include "game/core/IdentityOf.h"

namespace Marovane::VenueFlow {

// An empty list holds, since no rule in it fails.
bool AllHold(const EnvironmentRules& rules, const EnvironmentContext& context) {
    return std::ranges::all_of(rules, [&](const auto& rule) { return rule->IsRuleFulfilled(context); });
}

// An empty list does not hold, the opposite of AllHold.
bool AnyHolds(const EnvironmentRules& rules, const EnvironmentContext& context) {
    return std::ranges::any_of(rules, [&](const auto& rule) { return rule->IsRuleFulfilled(context); });
}

void AnyEnvironmentRule::Describe(TypeBuilder<AnyEnvironmentRule>& type) {
    type.Field("options", &AnyEnvironmentRule::options);
}

void OrEnvironmentRule::Describe(TypeBuilder<OrEnvironmentRule>& type) {
    type.Field("option0", &OrEnvironmentRule::option0).Required();
    type.Field("option1", &OrEnvironmentRule::option1).Required();
}

bool OrEnvironmentRule::IsRuleFulfilled(const EnvironmentContext& context) const {
    return option0->IsRuleFulfilled(context) || option1->IsRuleFulfilled(context);
}

void ActorInRegionEnvironmentRule::Describe(TypeBuilder<ActorInRegionEnvironmentRule>& type) {
    type.Field("actor", &ActorInRegionEnvironmentRule::actor).Required();
    type.Field("region", &ActorInRegionEnvironmentRule::region).Required();
    type.Field("invert", &ActorInRegionEnvironmentRule::invert);
}

bool ActorInRegionEnvironmentRule::IsRuleFulfilled(const EnvironmentContext& context) const {
    // Comparing with invert turns the answer round when it is set: an actor inside the region then
    // gives false.
    return context.regionChangeBroadcaster->IsActorInRegion(actor->Id(), IdOf(region)) != invert;
}

void QuestStateAchievedEnvironmentRule::Describe(TypeBuilder<QuestStateAchievedEnvironmentRule>& type) {
    type.Field("quest", &QuestStateAchievedEnvironmentRule::quest);
    type.Field("state", &QuestStateAchievedEnvironmentRule::state);
    type.Field("invert", &QuestStateAchievedEnvironmentRule::invert);
}

bool QuestStateAchievedEnvironmentRule::IsRuleFulfilled(const EnvironmentContext& context) const {
    // Without a quest or a state the rule is not fulfilled, even when inverted, because invert
    // applies to the tracker's answer alone.
    return quest && state &&
           context.questTracker->HasQuestStateBeenAchieved(quest->Id(), state->State()) != invert;
}

} // namespace Marovane::VenueFlow
