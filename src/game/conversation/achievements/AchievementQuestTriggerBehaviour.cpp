/*
 * Ties three sources to achievements: quest changes, cinematic events and gains in one inventory.
 * OnCreate builds the cinematic receivers, OnEnable starts all the listening, and OnDisable undoes
 * it step by step. Quest changes go to the quest table and item gains to loadoutTrigger, while the
 * receivers unlock their achievements by themselves.
 */
#include "game/conversation/achievements/AchievementQuestTriggerBehaviour.h"

#include "game/contracts/items/IInventoryDictionary.h"
#include "game/contracts/quests/IQuestTracker.h"
#include "game/core/injection/Inject.h"

namespace Marovane {

void AchievementQuestTriggerBehaviour::Describe(TypeBuilder<AchievementQuestTriggerBehaviour>& type) {
    using Self = AchievementQuestTriggerBehaviour;
    type.Field("questAchievements", &Self::questAchievements);
    type.Field("cinematicTriggerAchievements", &Self::cinematicTriggerAchievements);
    type.Field("loadoutTrigger", &Self::loadoutTrigger);
    type.Field("mainCharacter", &Self::mainCharacter);
    type.Field("brushesInventory", &Self::brushesInventory);
}

// Builds the receivers once, so that each OnDisable unsubscribes the same objects that OnEnable
// subscribed, however often the component is switched. Without a table the list stays empty and
// the loops over it do nothing.
void AchievementQuestTriggerBehaviour::OnCreate() {
    if (cinematicTriggerAchievements)
        receivers = cinematicTriggerAchievements->CreateReceivers();
}

void AchievementQuestTriggerBehaviour::OnEnable() {
    Inject::Get<IQuestChangeBroadcaster>()->onQuestStateChanged.Add(
        this, &AchievementQuestTriggerBehaviour::OnQuestStateChanged);

    // A null result skips just the inventory; quests and cinematic events are still watched.
    if (IMonitoredInventory* brushes = FindBrushes())
        brushes->AddListener(*this);

    for (const auto& receiver : receivers)
        receiver->Subscribe();
}

void AchievementQuestTriggerBehaviour::OnDisable() {
    Inject::Get<IQuestChangeBroadcaster>()->onQuestStateChanged.Remove(
        this, &AchievementQuestTriggerBehaviour::OnQuestStateChanged);

    // Looks the inventory up again, as no pointer is kept from OnEnable. Both lookups must lead to
    // the same inventory for the listener to come off, so mainCharacter and brushesInventory
    // should not change while enabled.
    if (IMonitoredInventory* brushes = FindBrushes())
        brushes->RemoveListener(*this);

    for (const auto& receiver : receivers)
        receiver->Unsubscribe();
}

void AchievementQuestTriggerBehaviour::OnQuestStateChanged(QuestId quest, QuestState state) {
    if (questAchievements)
        questAchievements->Trigger(quest, state);
}

// The stack is ignored: every reported gain fires the trigger again, whatever the item or the
// amount.
void AchievementQuestTriggerBehaviour::OnItemGained(ItemStack) {
    if (loadoutTrigger)
        loadoutTrigger->Trigger();
}

// Answers null without asking the dictionary if either reference is empty, since both ids are
// needed for the lookup. Callers test the result.
IMonitoredInventory* AchievementQuestTriggerBehaviour::FindBrushes() const {
    if (!mainCharacter || !brushesInventory)
        return nullptr;

    return Inject::Get<IInventoryDictionary>()->Find(mainCharacter->Id(), brushesInventory->Id());
}

} // namespace Marovane
