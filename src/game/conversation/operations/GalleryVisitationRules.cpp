/*
 * Decides whether an actor may visit by putting the question to a list of rule assets, any one of
 * which can refuse. A refusal comes either from a list of barred actors or from a quest that has
 * not yet reached a given state.
 */
#include "game/conversation/operations/GalleryVisitationRules.h"

#include "game/conversation/quests/QuestProgress.h"

#include <algorithm>

namespace Marovane::UVS {
namespace {

// Compares ids rather than addresses. Unset references are skipped, so an empty slot in the list
// matches nobody.
bool Lists(const std::vector<Ref<ActorDefinition>>& actors, const IActor& actor) {
    return std::ranges::any_of(actors,
                               [&](const auto& listed) { return listed && listed->Id() == actor.Id(); });
}

} // namespace

bool GalleryVisitationRules::MayVisit(const IActor& actor) const {
    // An unset rule counts as consent, and with no rules at all everybody is admitted, because
    // all_of is true for an empty range.
    return std::ranges::all_of(rules, [&](const auto& rule) { return !rule || rule->MayVisit(actor); });
}

void GalleryVisitationRules::Describe(TypeBuilder<GalleryVisitationRules>& type) {
    type.Field("rules", &GalleryVisitationRules::rules);
}

bool DisallowActorsVisitationRule::MayVisit(const IActor& actor) const {
    return !Lists(blacklist, actor);
}

void DisallowActorsVisitationRule::Describe(TypeBuilder<DisallowActorsVisitationRule>& type) {
    type.Field("blacklist", &DisallowActorsVisitationRule::blacklist);
}

bool QuestStateAtLeastVisitationRule::MayVisit(const IActor& actor) const {
    // When actors are listed, the quest concerns only them. Anyone else is admitted before its
    // progress is looked at.
    if (!forActors.empty() && !Lists(forActors, actor))
        return true;
    return Conversations::QuestProgress::HasReached(quest, state);
}

void QuestStateAtLeastVisitationRule::Describe(TypeBuilder<QuestStateAtLeastVisitationRule>& type) {
    type.Field("quest", &QuestStateAtLeastVisitationRule::quest);
    type.Field("state", &QuestStateAtLeastVisitationRule::state);
    type.Field("forActors", &QuestStateAtLeastVisitationRule::forActors);
}

} // namespace Marovane::UVS
