#pragma once

#include "game/contracts/items/ItemEntryBase.h"
#include "game/core/audio/PlayableAudio.h"
#include "game/core/timing/Stopwatch.h"
#include "game/menus/studio/InventoryWatcher.h"

#include <map>

namespace Engine {
class Animator;
}

namespace Marovane::Menus {

/// What each ingredient turns into.
class ItemRecipes final : public Asset {
public:
    struct Recipe {
        Ref<ItemEntryBase> input;
        Ref<ItemEntryBase> output;

        static void Describe(TypeBuilder<Recipe>& type);
    };

    std::optional<ItemId> TryGet(ItemId input) const;

    static void Describe(TypeBuilder<ItemRecipes>& type);

    /// Refuses a book with two recipes for one ingredient.
    void OnLoaded() override;

private:
    std::vector<Recipe> recipes;
    std::map<ItemId, ItemId> products;
};

/// Turns each stack in its actor's input into one product in its output, given time. The time is counted in
/// tokens in a third pocket, and so is saved with the inventories. Taking anything out spoils the whole mix.
class MonoColorMixer final : public InventoryWatcher {
public:
    void OnItemGained(ItemStack stack) override;

    static void Describe(TypeBuilder<MonoColorMixer>& type);

private:
    IMonitoredInventory* FindWatched() const override { return FindPocket(input); }
    void OnAnyItemLost() override;

    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

    void SetMixing(bool isMixing);
    void Produce();

    Ref<ItemRecipes> colorMixingRecipes;
    Ref<ItemEntryBase> timerToken;
    Ref<SubInventoryDefinition> input;
    Ref<SubInventoryDefinition> output;
    Ref<SubInventoryDefinition> counter;
    float waitTime = 150.0f;   ///< In seconds.
    float tickInterval = 1.0f; ///< The seconds that one token stands for.
    Handle<Animator> animController;
    Ref<PlayableAudio> colorMixerLoopAudio;

    bool mixingProcessInProgress = false;
    Stopwatch tickCooldown;
    std::unique_ptr<IAudioInstance> loopSound;
};

} // namespace Marovane::Menus
