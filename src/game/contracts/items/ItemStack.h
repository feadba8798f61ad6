#pragma once

#include "game/contracts/items/ItemId.h"

#include <string>

namespace Marovane {

/// A number of one item: the unit of every inventory operation. A count below 1 is nothing.
struct ItemStack {
    ItemId reference;
    int count = 0;

    constexpr ItemStack() = default;
    constexpr explicit ItemStack(ItemId reference) : reference(reference), count(1) {}
    constexpr ItemStack(ItemId reference, int count) : reference(reference), count(count) {}

    static constexpr ItemStack Invalid() { return {}; }

    /// Looks at the item alone, not at the count.
    constexpr bool IsValid() const { return reference.IsValid(); }

    std::string ToString() const { return fmt::format("Reference ID {} Count: {}", reference.id, count); }

    bool operator==(const ItemStack&) const = default;
};

} // namespace Marovane
