#pragma once

#include "game/contracts/items/ItemStack.h"
#include "game/core/collections/Iterator.h"

#include <vector>

namespace Marovane {

/// Stacks by position, as inventories and stockpiles store them; empty ones included.
using IInventoryIterable = IIterable<ItemStack>;

/// A cursor over the stacks that hold something. It follows a source that changes during the walk, but
/// the source must outlive it. Without a source it visits nothing.
class InventoryIterator {
public:
    InventoryIterator() = default;
    explicit InventoryIterator(const IInventoryIterable& iterable) : iterable(&iterable) {}

    bool MoveNext();
    void Reset();

    /// The invalid stack before the first step and after the last.
    ItemStack Current() const { return current; }
    int Index() const { return index; }

    // Range-for and the operations below cover the whole source, wherever the cursor stands.
    CursorLoop<InventoryIterator> begin() const;
    std::default_sentinel_t end() const { return {}; }

    std::vector<ItemStack> ToArray() const;
    int CountStacks() const;

    /// The number of items held, in all or of one item. It stops at the largest int.
    int Count() const;
    int Count(ItemId item) const;

private:
    const IInventoryIterable* iterable = nullptr;
    ItemStack current;
    int index = -1;
};

} // namespace Marovane
