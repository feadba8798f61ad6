#pragma once

#include "engine/base/Event.h"
#include "game/contracts/items/IInventoryChangeBroadcaster.h"
#include "game/core/injection/Inject.h"
#include "game/items/inventories/InventoryDecorator.h"

namespace Marovane::Items {

/// Tells its listeners of every change, in the order they were added. A listener may edit the inventory,
/// leave or be destroyed at any time. One that throws is logged, and ends that notification alone.
class MonitoredInventory final : public InventoryDecorator<IMonitoredInventory> {
public:
    explicit MonitoredInventory(std::unique_ptr<IInventory> inventory) : inventory(std::move(inventory)) {}

    ItemStack Give(ItemStack stack) override;
    ItemStack Take(ItemStack stack) override;
    void Clear() override;

    void AddListener(IInventoryChangeListerner& listener) override;
    void RemoveListener(IInventoryChangeListerner& listener) override;

private:
    IInventory& Inner() const override { return *inventory; }

    std::unique_ptr<IInventory> inventory;
    Event<ItemStack> onItemGained;
    Event<ItemStack> onItemLost;
    Event<InventoryIterator> onAllItemsLost;
    bool isAnnouncingClear = false;
};

/// Reports every give, take and clear to the game's broadcaster, whether or not anything changed.
class BroadcasterNotifyingInventory final : public InventoryDecorator<> {
public:
    explicit BroadcasterNotifyingInventory(std::unique_ptr<IInventory> inventory)
        : inventory(std::move(inventory)) {}

    ItemStack Give(ItemStack stack) override;
    ItemStack Take(ItemStack stack) override;
    void Clear() override;

private:
    IInventory& Inner() const override { return *inventory; }
    void Broadcast() const;

    std::unique_ptr<IInventory> inventory;
    InjectReference<IInventoryChangeBroadcaster> inventoryChangeBroadcaster;
};

} // namespace Marovane::Items
