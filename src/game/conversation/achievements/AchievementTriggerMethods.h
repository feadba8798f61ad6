#pragma once

#include "framework/platform/achievements/AchievementAssets.h"
#include "game/contracts/achievements/AchievementEntry.h"
#include "game/contracts/actors/ActorDefinition.h"
#include "game/contracts/items/InventoryDefinitions.h"

namespace Marovane {

// None of these reports anything: while the achievement service is away, they do nothing.

struct AchievementFlagUnlockTriggerMethod final : AchievementTriggerMethod {
    Ref<AchievementKey> key;

    static void Describe(TypeBuilder<AchievementFlagUnlockTriggerMethod>& type);
    void OnTrigger() const override;
};

/// Only counts. The provider unlocks whatever the new total has earned.
struct AchievementCounterUnlockMethod final : AchievementTriggerMethod {
    Ref<StatKey> key;
    int incrementAmountPerTrigger = 1;

    static void Describe(TypeBuilder<AchievementCounterUnlockMethod>& type);
    void OnTrigger() const override;
};

/// Unlocks once every one of the statistics has reached the amount, and so at once if there is none.
struct AchievementCounterManyUnlockMethod final : AchievementTriggerMethod {
    Ref<AchievementKey> achievementKey;
    std::vector<Ref<StatKey>> keys;
    int atLeast = 1;

    static void Describe(TypeBuilder<AchievementCounterManyUnlockMethod>& type);
    void OnTrigger() const override;
};

struct AchievementFlagUnlockTriggerStatRequirementMethod final : AchievementTriggerMethod {
    Ref<AchievementKey> key;
    Ref<StatKey> statKey;
    int atLeast = 0;

    static void Describe(TypeBuilder<AchievementFlagUnlockTriggerStatRequirementMethod>& type);
    void OnTrigger() const override;
};

/// Keeps the most items that an actor has ever carried at once.
struct AchievementTriggerSetStatToItemsInLoadout final : AchievementTriggerMethod {
    Ref<StatKey> key;
    Ref<ActorDefinition> actor;
    Ref<SubInventoryDefinition> inventory; ///< The main inventory unless given.

    static void Describe(TypeBuilder<AchievementTriggerSetStatToItemsInLoadout>& type);
    void OnTrigger() const override;
};

/// Can be authored, but no statistic follows fame.
struct AchievementSetToMaxOfFame final : AchievementTriggerMethod {
    Ref<ActorDefinition> actor;
    std::string key;

    static void Describe(TypeBuilder<AchievementSetToMaxOfFame>& type);
    void OnTrigger() const override {}
};

} // namespace Marovane
