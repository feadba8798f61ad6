#pragma once

#include "engine/scene/GameObject.h"
#include "game/contracts/activation/IActivator.h"
#include "game/contracts/actors/ActorDefinition.h"
#include "game/contracts/items/IInventory.h"
#include "game/contracts/items/InventoryDefinitions.h"
#include "game/contracts/painting/CacheTier.h"

namespace Marovane::Easel {

/// Hears of the paintings in one pocket of some actors, from the moment that a career has been loaded. What
/// is there by then counts as just gained.
class PaintingPocketWatcher : public Component,
                              private IActivateable,
                              private IActivationCondition,
                              protected IInventoryChangeListerner {
public:
    CacheTier tier = CacheTier::Full;
    Ref<SubInventoryDefinition> subInventory;

    static void Describe(TypeBuilder<PaintingPocketWatcher>& type);

private:
    virtual std::vector<ActorId> WatchedActors() const = 0;
    virtual void OnPaintingGained(ItemId painting) = 0;
    virtual void OnPaintingLost(ItemId) {}

    void OnEnable() override;
    void OnDisable() override;

    bool IsEligibleForActivation() override;
    bool IsEligibleForDeactivation() override { return false; }
    void Activate() override;
    void Deactivate() override {}

    void OnItemGained(ItemStack stack) override;
    void OnItemLost(ItemStack stack) override;
    void OnAllItemsLost(InventoryIterator toBeLost) override;

    std::vector<Handle<IMonitoredInventory>> inventories;
};

/// Holds their paintings in the paint cache.
class MonoKeepPaintingsLoaded final : public PaintingPocketWatcher {
public:
    std::vector<Ref<ActorDefinition>> actors;

    static void Describe(TypeBuilder<MonoKeepPaintingsLoaded>& type);

private:
    std::vector<ActorId> WatchedActors() const override;
    void OnPaintingGained(ItemId painting) override;
    void OnPaintingLost(ItemId painting) override;

    std::vector<ItemId> loaded;
};

/// Retires the paintings that reach anybody who is not on the blacklist: they have been sold.
class MonoClearPaintings final : public PaintingPocketWatcher {
public:
    std::vector<Ref<ActorDefinition>> blacklist;

    static void Describe(TypeBuilder<MonoClearPaintings>& type);

private:
    std::vector<ActorId> WatchedActors() const override;
    void OnPaintingGained(ItemId painting) override;
};

} // namespace Marovane::Easel
