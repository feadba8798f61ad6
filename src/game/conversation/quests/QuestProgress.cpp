/*
 * Passes a quest and a state that authored data names on to the injected IQuestTracker as plain
 * ids, once both references are known to be set.
 */
#include "game/conversation/quests/QuestProgress.h"

#include "game/contracts/quests/IQuestTracker.h"
#include "game/core/injection/Inject.h"

namespace Marovane::Conversations {

bool QuestProgress::IsAt(const Ref<QuestIdDefinition>& quest, const Ref<QuestStateConfig>& state) {
    // The tests run left to right, so an unset reference ends the expression before it is
    // dereferenced or the tracker is looked up.
    return quest && state && Inject::Get<IQuestTracker>()->GetQuestState(quest->Id()) == state->State();
}

bool QuestProgress::HasReached(const Ref<QuestIdDefinition>& quest, const Ref<QuestStateConfig>& state) {
    return quest && state &&
           Inject::Get<IQuestTracker>()->HasQuestStateBeenAchieved(quest->Id(), state->State());
}

void QuestProgress::MoveTo(const Ref<QuestIdDefinition>& quest, const Ref<QuestStateConfig>& state) {
    if (quest && state)
        Inject::Get<IQuestTracker>()->SetQuestState(quest->Id(), state->State());
}

} // namespace Marovane::Conversations
