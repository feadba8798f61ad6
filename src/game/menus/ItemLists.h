#pragma once

#include "game/contracts/items/InventoryIterator.h"
#include "game/screens/records/InventoryItemUIData.h"

namespace Marovane::Menus {

using ItemList = std::vector<UI::InventoryItemUIData>;

/// One tile a stack, without prices.
ItemList ListOwned(InventoryIterator stacks);

/// One tile a stack, each with its item's cost.
ItemList ListForSale(InventoryIterator stacks);

inline bool HasIndex(const ItemList& list, int index) {
    return index >= 0 && index < std::ssize(list);
}

/// The list's length when the item is not in it.
int IndexOfItem(const ItemList& list, ItemId item);

} // namespace Marovane::Menus
