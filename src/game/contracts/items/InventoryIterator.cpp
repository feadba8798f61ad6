/*
 * Walks stacks by position and skips the empty ones. The totals and ToArray loop through begin(),
 * which resets a copy, so they leave the caller's cursor where it was.
 */
#include "game/contracts/items/InventoryIterator.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Marovane {

namespace {

template<class Predicate>
int SumCounts(const InventoryIterator& stacks, Predicate isCounted) {
    // Adds in 64 bits, as the sum may pass the int range: two stacks of 2,000,000,000 give
    // 4,000,000,000, cut to 2,147,483,647 below.
    std::int64_t sum = 0;
    for (const ItemStack stack : stacks) {
        if (isCounted(stack))
            sum += stack.count;
    }
    return static_cast<int>(std::min<std::int64_t>(sum, std::numeric_limits<int>::max()));
}

} // namespace

bool InventoryIterator::MoveNext() {
    // Count() is read at each step, so a source that changes size is followed. Counts of 3, 0, 5
    // stop the cursor at indexes 0 and 2.
    while (iterable && ++index < iterable->Count()) {
        current = iterable->Get(index);
        if (current.count > 0)
            return true;
    }

    current = ItemStack::Invalid();
    return false;
}

void InventoryIterator::Reset() {
    current = ItemStack::Invalid();
    index = -1;
}

CursorLoop<InventoryIterator> InventoryIterator::begin() const {
    InventoryIterator start = *this;
    start.Reset();
    return CursorLoop(start);
}

std::vector<ItemStack> InventoryIterator::ToArray() const {
    std::vector<ItemStack> stacks;
    for (const ItemStack stack : *this)
        stacks.push_back(stack);
    return stacks;
}

int InventoryIterator::CountStacks() const {
    int stacks = 0;
    for ([[maybe_unused]] const ItemStack stack : *this)
        ++stacks;
    return stacks;
}

int InventoryIterator::Count() const {
    return SumCounts(*this, [](ItemStack stack) { return stack.IsValid(); });
}

int InventoryIterator::Count(ItemId item) const {
    return SumCounts(*this, [item](ItemStack stack) { return stack.reference == item; });
}

} // namespace Marovane
