/*
 * Presents several inventories as one, with their stacks numbered in list order. Giving fills the
 * parts from the front and skips those that accept nothing from the parent; taking empties them
 * from the back and includes those.
 */
#include "game/items/inventories/FunneledInventory.h"

namespace Marovane::Items {

int FunneledInventory::StackCount() const {
    int count = 0;
    for (const Part& part : inventories)
        count += part.inventory->StackCount();
    return count;
}

ItemStack FunneledInventory::Item(int index) const {
    for (const Part& part : inventories) {
        // With parts of 3 and 4 stacks, index 5 passes the first and becomes index 2 of the
        // second.
        if (index < part.inventory->StackCount())
            return part.inventory->Item(index);
        index -= part.inventory->StackCount();
    }
    throw std::out_of_range("The inventory has no stack at that index");
}

bool FunneledInventory::IsFull() const {
    return std::ranges::all_of(inventories, [](const Part& part) {
        return !part.acceptsItemsFromParent || part.inventory->IsFull();
    });
}

int FunneledInventory::RoomFor(ItemId item) const {
    // Summed in 64 bits and then capped, since two parts with nearly unlimited room would overflow
    // an int.
    std::int64_t room = 0;
    for (const Part& part : inventories) {
        if (part.acceptsItemsFromParent)
            room += part.inventory->RoomFor(item);
    }
    return static_cast<int>(std::min<std::int64_t>(room, std::numeric_limits<int>::max()));
}

ItemStack FunneledInventory::Give(ItemStack stack) {
    for (const Part& part : inventories) {
        if (part.acceptsItemsFromParent && stack.count > 0)
            stack = part.inventory->Give(stack);
    }
    return stack;
}

ItemStack FunneledInventory::Take(ItemStack stack) {
    int taken = 0;
    for (auto part = inventories.rbegin(); part != inventories.rend() && taken < stack.count; ++part)
        taken += part->inventory->Take({stack.reference, stack.count - taken}).count;
    return {stack.reference, taken};
}

void FunneledInventory::Clear() {
    for (const Part& part : inventories)
        part.inventory->Clear();
}

} // namespace Marovane::Items
