/*
 * Turns inventory stacks into menu tiles, in the order of iteration, with names and costs looked
 * up in the item database.
 */
#include "game/menus/ItemLists.h"

#include "game/contracts/items/IItemDatabase.h"
#include "game/core/injection/Inject.h"

namespace Marovane::Menus {

ItemList ListForSale(InventoryIterator stacks) {
    ItemList list;
    for (const ItemStack stack : stacks) {
        const PlainItemData item = Inject::Get<IItemDatabase>()->GetPlainData(stack.reference);
        list.push_back({.name = item.Name(), .price = item.BaseCost(), .itemStack = stack});
    }

    return list;
}

ItemList ListOwned(InventoryIterator stacks) {
    // Built as a sale list and then stripped of prices, so both kinds of list have the same tiles
    // in the same order.
    ItemList list = ListForSale(stacks);
    for (UI::InventoryItemUIData& tile : list)
        tile.price = 0;

    return list;
}

int IndexOfItem(const ItemList& list, ItemId item) {
    const auto holdsItem = [&](const auto& tile) { return tile.itemStack.reference == item; };
    // The first match wins. A missing item gives the list's length, which HasIndex rejects.
    return static_cast<int>(std::ranges::find_if(list, holdsItem) - list.begin());
}

} // namespace Marovane::Menus
