#pragma once

#include "game/contracts/items/IInventory.h"

namespace Marovane::Items {

/// Passes every call on to another inventory. A subclass overrides what it has something to add to.
template<std::derived_from<IInventory> Interface = IInventory>
class InventoryDecorator : public Interface {
public:
    int StackCount() const override { return Inner().StackCount(); }
    ItemStack Item(int index) const override { return Inner().Item(index); }
    bool IsFull() const override { return Inner().IsFull(); }
    int RoomFor(ItemId item) const override { return Inner().RoomFor(item); }
    InventoryIterator GetIterator() const override { return Inner().GetIterator(); }

    ItemStack Give(ItemStack stack) override { return Inner().Give(stack); }
    ItemStack Take(ItemStack stack) override { return Inner().Take(stack); }
    void Clear() override { Inner().Clear(); }

protected:
    virtual IInventory& Inner() const = 0;
};

/// Stands for an inventory that somebody else owns, and throws once that one is gone.
class InventoryLink final : public InventoryDecorator<> {
public:
    explicit InventoryLink(IInventory& target) : target(&target) {}

private:
    IInventory& Inner() const override { return *target; }

    Handle<IInventory> target;
};

} // namespace Marovane::Items
