/*
 * Gives the item lists of several screens a common tile, compared by its content.
 */
#pragma once

#include "framework/core/text/Stringable.h"
#include "framework/flow/fields/FlowHash.h"
#include "game/contracts/items/ItemStack.h"

namespace Marovane::UI {

/// One tile of a list of items.
struct InventoryItemUIData {
    Stringable name{};
    int price = 0;
    ItemStack itemStack{};
    bool isLoading = false;

    // Tiles that are equal must hash alike, so hash only what `==` compares.
    std::uint32_t Hash() const {
        return HashFields(name, price, itemStack.reference, itemStack.count, isLoading);
    }
    bool operator==(const InventoryItemUIData&) const = default;
};

} // namespace Marovane::UI
