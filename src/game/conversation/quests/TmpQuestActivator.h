#pragma once

#include "engine/scene/GameObject.h"
#include "game/contracts/actors/ActorDefinition.h"
#include "game/contracts/items/IInventory.h"
#include "game/conversation/quests/ActivationRule.h"

namespace Marovane::Conversations {

/// Decides when quests are tested: at the start, at an interval for commissions, and in the frame after a
/// quest, the player's fame or the player's belongings have changed.
class TmpQuestActivator final : public Component, public IInventoryChangeListerner {
public:
    float dayInterval = 30.0f; ///< Seconds between two offers of a commission.
    Ref<QuestActivationCategory> commissionCategory;
    Ref<QuestActivationCategory> startCategory;
    Ref<QuestActivationCategory> questStateChangeCategory;
    Ref<QuestActivationCategory> stateChangeCategory;
    Ref<ActorDefinition> playerActor;

    static void Describe(TypeBuilder<TmpQuestActivator>& type);

    void OnItemGained(ItemStack) override { OnStateChanged(); }
    void OnItemLost(ItemStack) override { OnStateChanged(); }
    void OnAllItemsLost(InventoryIterator) override { OnStateChanged(); }

private:
    void OnEnable() override;
    void OnStart() override { StartCoroutine(OfferCommissions()); }
    void OnUpdate() override;
    void OnDisable() override;

    void OnQuestChanged(QuestId, QuestState);
    void OnStateChanged() { MarkPending(stateChangeCategory); }
    void MarkPending(const Ref<QuestActivationCategory>& category) {
        pending.flags |= QuestActivationCategory::FlagOf(category).flags;
    }
    Routine OfferCommissions();

    InjectReference<IQuestActivator> activator;
    Handle<IMonitoredInventory> inventory;
    ActivationFlags pending;
};

} // namespace Marovane::Conversations
