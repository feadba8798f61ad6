#pragma once

#include "game/contracts/items/IInventory.h"
#include "game/contracts/items/InventoryDefinitions.h"

namespace Marovane::Items {

/// Stacks in a list, within limits and filter rules. It never holds more items than an int can count.
class Inventory : public IInventory, private IInventoryIterable {
public:
    /// The limits mean what they do in a SubInventoryDefinition.
    Inventory(int maxItemsPerStack, int maxItemCount, int maxStackCount,
              std::vector<Ref<InventoryFilter>> filterRules = {});
    explicit Inventory(const SubInventoryDefinition& definition);

    int StackCount() const override { return static_cast<int>(itemStacks.size()); }
    ItemStack Item(int index) const override { return itemStacks.at(static_cast<std::size_t>(index)); }
    InventoryIterator GetIterator() const override { return InventoryIterator(*this); }

    /// Looks at the limit on items alone.
    bool IsFull() const override { return maxItemCount != 0 && nItemsInInventory >= maxItemCount; }
    int RoomFor(ItemId item) const override;

    /// Tops up the item's stacks before it opens new ones.
    ItemStack Give(ItemStack stack) override;
    ItemStack Take(ItemStack stack) override;
    void Clear() override;

private:
    int Count() const override { return StackCount(); }
    ItemStack Get(int index) const override { return Item(index); }

    int StackLimit() const;

    std::vector<ItemStack> itemStacks;
    int nItemsInInventory = 0;
    int maxItemsPerStack;
    int maxItemCount;
    int maxStackCount;
    std::vector<Ref<InventoryFilter>> filterRules;
};

/// One stack for each item, and no limits.
class BoundlessInventory final : public Inventory {
public:
    BoundlessInventory() : Inventory(0, 0, 0) {}

    /// Whether there is a stack to add to.
    bool CanGive(ItemStack stack) const { return GetIterator().Count(stack.reference) > 0; }
    bool CanTake(ItemStack stack) const {
        return GetIterator().Count(stack.reference) >= std::max(stack.count, 1);
    }
};

/// Any number of one item. It counts as full as soon as it holds something.
class SingleInventory final : public Inventory {
public:
    SingleInventory() : Inventory(0, 0, 1) {}

    bool IsFull() const override { return StackCount() > 0; }
    bool CanGive(ItemStack stack) const { return !IsFull() || Item(0).reference == stack.reference; }
    bool CanTake(ItemStack stack) const {
        return GetIterator().Count(stack.reference) >= std::max(stack.count, 1);
    }
};

/// Moves the whole stack, or else changes nothing, tells no listener and answers false.
/// Should a listener take the room away in the middle of the move, the rest goes back where it came from.
bool TryTransfer(IInventory& from, IInventory& to, ItemStack stack);

} // namespace Marovane::Items
