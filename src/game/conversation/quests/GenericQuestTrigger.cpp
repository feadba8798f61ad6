/*
 * Ties a component to one state of one quest. Activation first catches up with where the quest
 * stands and then subscribes to the broadcaster. The base drops changes of other quests and passes
 * on only whether the new state is the awaited one. The one-way trigger acts when it is, and the
 * toggle when that differs from the side it remembers.
 */
#include "game/conversation/quests/GenericQuestTrigger.h"

#include "game/activation/Activator.h"
#include "game/contracts/quests/IQuestTracker.h"
#include "game/conversation/quests/QuestProgress.h"
#include "game/core/injection/Inject.h"

namespace Marovane::Conversations {

void QuestTriggerBase::Describe(TypeBuilder<QuestTriggerBase>& type) {
    type.Field("questEntry", &QuestTriggerBase::questEntry);
    type.Field("questState", &QuestTriggerBase::questState);
}

void QuestTriggerBase::Activate() {
    BeforeActivate();
    CatchUp();

    // Removing first keeps a repeated activation from leaving two subscriptions, which would
    // handle each change twice.
    StopListening();
    Inject::Get<IQuestChangeBroadcaster>()->onQuestStateChanged.Add(this, &QuestTriggerBase::OnQuestChanged);
}

void QuestTriggerBase::OnDestroy() {
    Activation::Activator::Deregister(*this);
}

void QuestTriggerBase::RegisterForActivation() {
    Activation::Activator::Register(*this, whenGameIsReady, ActivationOrderIdConsts::OrderQuestTriggers);
}

void QuestTriggerBase::StopListening() {
    Inject::Get<IQuestChangeBroadcaster>()->onQuestStateChanged.Remove(this,
                                                                       &QuestTriggerBase::OnQuestChanged);
}

bool QuestTriggerBase::IsAtState() const {
    return QuestProgress::IsAt(questEntry, questState);
}

void QuestTriggerBase::OnQuestChanged(QuestId quest, QuestState state) {
    if (questEntry && questState && quest == questEntry->Id())
        OnOwnQuestChanged(state == questState->State());
}

void GenericQuestTrigger::CatchUp() {
    if (!questEntry || !questState)
        return;

    // In exactly the state, both behaviours run. With the quest already past it, only the general
    // one does, and before it neither.
    if (IsAtState())
        OnQuestStateAchievedBehaviourExact(true);
    else if (!QuestProgress::HasReached(questEntry, questState))
        return;

    OnQuestStateAchievedBehaviour(true);
}

void GenericQuestTrigger::OnOwnQuestChanged(bool isAtState) {
    if (!isAtState)
        return;

    OnQuestStateAchievedBehaviourExact(false);
    OnQuestStateAchievedBehaviour(false);
}

void GenericQuestTriggerToggle::OnOwnQuestChanged(bool isAtState) {
    // A change between two other states finds both sides false and does nothing.
    if (isAtState != toggle)
        Switch(isAtState, false);
}

// Catching up calls this without comparing, so on a load the unachieved behaviour runs even though
// the toggle already starts as false.
void GenericQuestTriggerToggle::Switch(bool isAchieved, bool isLoad) {
    // Stored before the behaviour runs, so a quest change made by the behaviour is compared with
    // the new side.
    toggle = isAchieved;

    if (isAchieved)
        OnQuestStateAchievedBehaviour(isLoad);
    else
        OnQuestStateUnachievedBehaviour(isLoad);
}

} // namespace Marovane::Conversations
