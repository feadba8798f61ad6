/*
 * Declares a component that is itself the listener of one inventory, while separate receiver
 * objects listen for cinematic events on its behalf. Any of the authored references may be left
 * empty, and the part that depends on it then stays idle.
 */
#pragma once

#include "engine/scene/Component.h"
#include "game/contracts/items/IInventory.h"
#include "game/contracts/items/InventoryDefinitions.h"
#include "game/conversation/achievements/AchievementTables.h"

namespace Marovane {

/// Watches the quests, the staged moments and the player's brushes. It must come after their providers.
class AchievementQuestTriggerBehaviour final : public Component, public IInventoryChangeListerner {
public:
    Ref<AchievementQuestEntry> questAchievements;
    Ref<AchievementCinematicTrigger> cinematicTriggerAchievements;
    Ref<AchievementEntry> loadoutTrigger;
    // Works only as a pair with brushesInventory: if either is empty, no inventory is watched and
    // loadoutTrigger never fires from here.
    Ref<ActorDefinition> mainCharacter;
    Ref<SubInventoryDefinition> brushesInventory;

    static void Describe(TypeBuilder<AchievementQuestTriggerBehaviour>& type);

    void OnItemGained(ItemStack stack) override;
    // Losses are of no interest, but the listener interface demands an answer to them.
    void OnItemLost(ItemStack) override {}
    void OnAllItemsLost(InventoryIterator) override {}

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnQuestStateChanged(QuestId quest, QuestState state);
    IMonitoredInventory* FindBrushes() const;

    // Owns the receivers. Subscribing hands out references to them, so they are held through
    // pointers and keep their addresses when the vector moves.
    AchievementCinematicTrigger::Receivers receivers;
};

} // namespace Marovane
