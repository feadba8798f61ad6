/*
 * Works out from the quest tracker whether the cat should be there. Nothing is remembered between
 * calls: each one checks all four milestones anew, and both activation answers come from the same
 * result, so they are opposites.
 */
#include "game/world/cat/CatActivationCondition.h"

using namespace Marovane;

bool CatActivationCondition::QuestTuple::Check(const IQuestTracker& tracker) const {
    // A milestone with its quest or state unset counts as not reached.
    if (!quest || !state)
        return false;
    if (lossy)
        return tracker.HasQuestStateBeenAchieved(quest->Id(), state->State());
    // Without lossy, the milestone stops counting once the quest moves on to another state.
    return tracker.GetQuestState(quest->Id()) == state->State();
}

void CatActivationCondition::QuestTuple::Describe(TypeBuilder<QuestTuple>& type) {
    type.Field("quest", &QuestTuple::quest).Required();
    type.Field("state", &QuestTuple::state).Required();
    type.Field("lossy", &QuestTuple::lossy);
}

void CatActivationCondition::Describe(TypeBuilder<CatActivationCondition>& type) {
    type.Field("hiddenUntilStarted", &CatActivationCondition::hiddenUntilStarted);
    type.Field("thenShowUntilShood", &CatActivationCondition::thenShowUntilShood);
    type.Field("thenHideUntilRedemption", &CatActivationCondition::thenHideUntilRedemption);
    type.Field("thenShowUntilRejected", &CatActivationCondition::thenShowUntilRejected);
}

bool CatActivationCondition::ShouldBeActive() const {
    const bool started = hiddenUntilStarted.Check(*questTracker);
    const bool shooed = thenShowUntilShood.Check(*questTracker);
    const bool redeemed = thenHideUntilRedemption.Check(*questTracker);
    const bool rejected = thenShowUntilRejected.Check(*questTracker);
    // Started alone shows the cat; started and shooed hides it; redeemed shows it again whatever
    // the first two say; rejected overrides them all.
    return ((started && !shooed) || redeemed) && !rejected;
}
