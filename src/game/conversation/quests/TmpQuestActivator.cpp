/*
 * Collects changes as category flags and hands them to the quest activator once per frame, while a
 * coroutine offers the start quests and then the commissions. OnEnable subscribes to quests, fame
 * and the player's inventory, and OnDisable undoes each subscription.
 */
#include "game/conversation/quests/TmpQuestActivator.h"

#include "game/contracts/items/IInventoryDictionary.h"
#include "game/core/IdentityOf.h"

namespace Marovane::Conversations {

void TmpQuestActivator::Describe(TypeBuilder<TmpQuestActivator>& type) {
    type.Field("dayInterval", &TmpQuestActivator::dayInterval);
    type.Field("commissionCategory", &TmpQuestActivator::commissionCategory);
    type.Field("startCategory", &TmpQuestActivator::startCategory);
    type.Field("questStateChangeCategory", &TmpQuestActivator::questStateChangeCategory);
    type.Field("stateChangeCategory", &TmpQuestActivator::stateChangeCategory);
    type.Field("playerActor", &TmpQuestActivator::playerActor);
}

void TmpQuestActivator::OnEnable() {
    Inject::Get<IQuestChangeBroadcaster>()->onQuestStateChanged.Add(this, &TmpQuestActivator::OnQuestChanged);
    Inject::Get<IFameTrackerChangeBroadcaster>()->onFameChanged.Add(this, &TmpQuestActivator::OnStateChanged);

    inventory = Inject::Get<IInventoryDictionary>()->Find(IdOf(playerActor));
    // The player may have no inventory registered; the other two sources still work then.
    if (inventory)
        inventory->AddListener(*this);
}

void TmpQuestActivator::OnUpdate() {
    // The flags are emptied before the call. Activating a quest can change quest states and so
    // mark new flags, which stay for the next update instead of being wiped. Several changes in
    // one frame share one pass.
    if (pending.Any())
        activator->ActivateEligibleAll(std::exchange(pending, {}));
}

void TmpQuestActivator::OnDisable() {
    Inject::Get<IQuestChangeBroadcaster>()->onQuestStateChanged.RemoveAllOf(*this);
    Inject::Get<IFameTrackerChangeBroadcaster>()->onFameChanged.RemoveAllOf(*this);

    if (inventory)
        inventory->RemoveListener(*this);
}

void TmpQuestActivator::OnQuestChanged(QuestId, QuestState) {
    // A quest change counts as a general change as well, so both categories are tested; fame and
    // items mark only the second.
    MarkPending(questStateChangeCategory);
    MarkPending(stateChangeCategory);
}

Routine TmpQuestActivator::OfferCommissions() {
    activator->ActivateEligibleAll(QuestActivationCategory::FlagOf(startCategory));

    while (true) {
        // The wait comes first, so at the default the first commission is offered 30 seconds after
        // the start quests.
        co_await WaitSeconds{dayInterval};
        activator->ActivateEligbleRandom(QuestActivationCategory::FlagOf(commissionCategory));
    }
}

} // namespace Marovane::Conversations
