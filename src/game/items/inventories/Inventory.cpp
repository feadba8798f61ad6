/*
 * Keeps items as a list of stacks beside a running total, and moves stacks between inventories.
 * RoomFor weighs the filters and limits; Give asks it first and then places exactly that many.
 * Both Give and Take answer with a stack, but Give's is what did not fit, while Take's is what was
 * really removed. TryTransfer relies on that difference.
 */
#include "game/items/inventories/Inventory.h"

#include "engine/base/Log.h"

namespace Marovane::Items {
namespace {

constexpr int NoLimit = std::numeric_limits<int>::max();
constexpr int UsualStackCount = 32;

} // namespace

Inventory::Inventory(int maxItemsPerStack, int maxItemCount, int maxStackCount,
                     std::vector<Ref<InventoryFilter>> filterRules)
    : maxItemsPerStack(maxItemsPerStack),
      maxItemCount(maxItemCount),
      maxStackCount(maxStackCount),
      filterRules(std::move(filterRules)) {
    itemStacks.reserve(maxStackCount > 0 ? maxStackCount : UsualStackCount);
}

Inventory::Inventory(const SubInventoryDefinition& definition)
    : Inventory(definition.itemsPerStack, definition.maxItemCount, definition.maxStackCount,
                definition.filterRules) {}

int Inventory::StackLimit() const {
    return maxItemsPerStack > 0 ? maxItemsPerStack : NoLimit;
}

// The smaller of the room in stacks and the room under the total, in 64 bits since two unlimited
// factors overflow an int. With 10 per stack, 3 stacks, 25 items in all and one stack of 7 held,
// the stacks have room for 2 * 10 + 3 = 23 and the total for 18, so it answers 18. A negative
// maxItemCount lets nothing in.
int Inventory::RoomFor(ItemId item) const {
    const auto accepts = [item](const Ref<InventoryFilter>& rule) { return rule->IsMatch(item); };
    if (!item.IsValid() || maxItemCount < 0 || !std::ranges::all_of(filterRules, accepts))
        return 0;

    const std::int64_t freeStacks = maxStackCount == 0 ? NoLimit : std::max(maxStackCount - StackCount(), 0);
    std::int64_t roomInStacks = freeStacks * StackLimit();
    for (const ItemStack stack : itemStacks) {
        if (stack.reference == item)
            roomInStacks += StackLimit() - stack.count;
    }

    const int roomInAll = (maxItemCount > 0 ? maxItemCount : NoLimit) - nItemsInInventory;
    return static_cast<int>(std::min<std::int64_t>(roomInStacks, roomInAll));
}

ItemStack Inventory::Give(ItemStack stack) {
    if (stack.count < 1)
        return stack;

    const int fitting = std::min(stack.count, RoomFor(stack.reference));
    int unplaced = fitting;

    for (ItemStack& held : itemStacks) {
        if (held.reference == stack.reference) {
            const int added = std::min(unplaced, StackLimit() - held.count);
            held.count += added;
            unplaced -= added;
        }
    }
    // With 10 per stack, 15 unplaced items become stacks of 10 and 5.
    while (unplaced > 0) {
        itemStacks.emplace_back(stack.reference, std::min(unplaced, StackLimit()));
        unplaced -= itemStacks.back().count;
    }

    nItemsInInventory += fitting;
    return {stack.reference, stack.count - fitting};
}

ItemStack Inventory::Take(ItemStack stack) {
    int taken = 0;
    for (ItemStack& held : itemStacks) {
        if (held.reference == stack.reference && taken < stack.count) {
            const int removed = std::min(held.count, stack.count - taken);
            held.count -= removed;
            taken += removed;
        }
    }

    // An emptied stack left in the list would still count against maxStackCount.
    std::erase_if(itemStacks, [](ItemStack held) { return held.count < 1; });
    nItemsInInventory -= taken;
    return {stack.reference, taken};
}

void Inventory::Clear() {
    itemStacks.clear();
    nItemsInInventory = 0;
}

bool TryTransfer(IInventory& from, IInventory& to, ItemStack stack) {
    if (stack.count < 1 || from.GetIterator().Count(stack.reference) < stack.count ||
        to.RoomFor(stack.reference) < stack.count)
        return false;

    const ItemStack taken = from.Take(stack);
    // If less came out than was asked for, `to` is left alone and all of it counts as the rest.
    const ItemStack rest = taken.count == stack.count ? to.Give(taken) : taken;

    // The condition itself puts the rest back; only what `from` refuses as well is logged.
    if (rest.count > 0 && from.Give(rest).count > 0)
        Log::Error("Neither inventory has room for a stack that was being moved: {}", rest.ToString());
    return taken.count == stack.count && rest.count == 0;
}

} // namespace Marovane::Items
