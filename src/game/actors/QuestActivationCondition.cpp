/*
 * Decides whether an actor may be present by comparing the quest's current state with a list of
 * accepted ones.
 */
#include "game/actors/QuestActivationCondition.h"

#include "game/contracts/quests/IQuestTracker.h"
#include "game/core/injection/Inject.h"

namespace Marovane::Actors {

void QuestActivationCondition::Describe(TypeBuilder<QuestActivationCondition>& type) {
    type.Field("quest", &QuestActivationCondition::quest);
    type.Field("states", &QuestActivationCondition::states);
}

bool QuestActivationCondition::IsEligibleForActivation() {
    if (!quest)
        return false;

    // Asked of the tracker on each call, so a change of state shows at the next check.
    const QuestState current = Inject::Get<IQuestTracker>()->GetQuestState(quest->Id());
    // Empty entries are skipped, and an empty list accepts no state.
    return std::ranges::any_of(states, [&](const auto& state) { return state && state->State() == current; });
}

} // namespace Marovane::Actors
