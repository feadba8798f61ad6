#pragma once

#include "game/contracts/items/InventoryIterator.h"
#include "game/core/IReferable.h"

#include <memory>

namespace Marovane {

/// Holds stacks of items.
class IInventory : public virtual IReferable {
public:
    /// The stored stacks by position, empty ones included.
    virtual int StackCount() const = 0;
    virtual ItemStack Item(int index) const = 0;

    virtual bool IsFull() const = 0;
    /// How many more of the item a Give would take.
    virtual int RoomFor(ItemId item) const = 0;

    /// Puts in as much as fits, and answers the part that did not.
    virtual ItemStack Give(ItemStack stack) = 0;

    /// Removes up to that many, and answers the part taken.
    virtual ItemStack Take(ItemStack stack) = 0;

    virtual void Clear() = 0;
    virtual InventoryIterator GetIterator() const = 0;
};

class IInventoryChangeListerner : public virtual IReferable {
public:
    virtual void OnItemGained(ItemStack stack) = 0;
    virtual void OnItemLost(ItemStack stack) = 0;

    /// Comes before a Clear, while the inventory still holds everything.
    virtual void OnAllItemsLost(InventoryIterator toBeLost) = 0;
};

class IMonitoredInventory : public IInventory {
public:
    virtual void AddListener(IInventoryChangeListerner& listener) = 0;
    virtual void RemoveListener(IInventoryChangeListerner& listener) = 0;
};

/// An asset or a component that can make an inventory.
class IInventoryConfig {
public:
    virtual ~IInventoryConfig() = default;

    virtual std::unique_ptr<IInventory> Create() = 0;
};

/// Stores nothing: whatever is given to it is lost.
class NullInventory final : public IMonitoredInventory {
public:
    static NullInventory& Constant() {
        static NullInventory constant;
        return constant;
    }

    int StackCount() const override { return 0; }
    ItemStack Item(int) const override { return {}; }
    bool IsFull() const override { return false; }
    int RoomFor(ItemId) const override { return 0; }
    ItemStack Give(ItemStack) override { return {}; }
    ItemStack Take(ItemStack) override { return {}; }
    void Clear() override {}
    InventoryIterator GetIterator() const override { return {}; }
    void AddListener(IInventoryChangeListerner&) override {}
    void RemoveListener(IInventoryChangeListerner&) override {}
};

using NullMonitoredInventory = NullInventory;

} // namespace Marovane
