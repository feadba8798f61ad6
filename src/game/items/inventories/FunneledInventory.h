#pragma once

#include "game/contracts/items/IInventory.h"

namespace Marovane::Items {

/// Several inventories seen as one. It gives first to last, and takes last to first.
class FunneledInventory final : public IInventory, private IInventoryIterable {
public:
    struct Part {
        IInventory* inventory;       ///< It must outlive the funnel.
        bool acceptsItemsFromParent; ///< Taking does not ask.
    };

    explicit FunneledInventory(std::vector<Part> inventories) : inventories(std::move(inventories)) {}

    int StackCount() const override;
    ItemStack Item(int index) const override;
    InventoryIterator GetIterator() const override { return InventoryIterator(*this); }

    /// When every part that accepts items is.
    bool IsFull() const override;
    int RoomFor(ItemId item) const override;

    ItemStack Give(ItemStack stack) override;
    ItemStack Take(ItemStack stack) override;
    void Clear() override;

private:
    int Count() const override { return StackCount(); }
    ItemStack Get(int index) const override { return Item(index); }

    std::vector<Part> inventories;
};

} // namespace Marovane::Items
