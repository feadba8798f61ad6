/*
 * Keeps two lists of tiles on the screen in step with two inventories while a page is open. Enter
 * fills the lists, Update takes at most one tap a step, and Move transfers the item between the
 * inventories before it touches the tiles. Exit puts the inventories' stacks into the order of the
 * tiles. A Side joins an inventory to its tiles and effects, so one Move serves both directions.
 */
#include "game/menus/transfer/TransferUIPageFSMState.h"

#include "engine/base/EnumNames.h"
#include "game/contracts/easel/IUnviewedCanvasTracker.h"
#include "game/items/inventories/Inventory.h"

namespace Marovane::Menus {
namespace {

/// One request a step: a second tap in the same frame would name a tile that has since moved.
std::optional<int> TakeRequest(EventQueue<int>& requests) {
    if (!requests.IsTriggered())
        return std::nullopt;

    const int index = requests[0];
    requests.Clear();
    return index;
}

void MoveTile(ItemList& from, ItemList& to, int index) {
    // A copy, since erasing the tile would leave a reference pointing at something else.
    UI::InventoryItemUIData moved = from[index];
    if (moved.itemStack.count == 1) {
        from.erase(from.begin() + index);
        to.push_back(moved);
        return;
    }

    // From a tile of 3, 2 stay behind. The other list gets a tile of 1, or a tile of 2 it already
    // has for that item becomes 3.
    --from[index].itemStack.count;
    moved.itemStack.count = 1;

    if (const int same = IndexOfItem(to, moved.itemStack.reference); HasIndex(to, same))
        ++to[same].itemStack.count;
    else
        to.push_back(moved);
}

/// It refills from the inventory's own stacks, and so keeps whatever arrived while the page was open.
void ArrangeLike(IInventory& inventory, const ItemList& tiles) {
    std::vector<ItemStack> stacks = inventory.GetIterator().ToArray();
    // Each stack is ranked by the position of its item's tile: tiles B, A turn stacks A, B into B,
    // A. Stacks of the same item rank equal, and the stable sort keeps their order.
    std::ranges::stable_sort(stacks, {},
                             [&](ItemStack stack) { return IndexOfItem(tiles, stack.reference); });

    inventory.Clear();
    for (const ItemStack stack : stacks)
        inventory.Give(stack);
}

} // namespace

void TransferUIPageFSMState::Enter() {
    // Taps left in the queues name tiles of the lists shown before, so they are dropped before
    // this page fills its own.
    screen.onWantMoveCarriedItemIndex.Clear();
    screen.onWantMoveStashedItemIndex.Clear();
    screen.pageDisplayMode = page.pageStyle == ItemPageStyle::Palette ? 1 : 0;
    if (!HasEffects())
        Log::Error("style not yet supported {0}", EnumName(page.pageStyle));

    const IInventory* carried = menu.Carried(page);
    const IInventory* stash = menu.Stash(page);
    if (!carried || !stash) {
        Log::Error("Did not find inventories carried: {0}, stash: {1}", IdOf(page.characterInventory),
                   IdOf(page.stashInventory));
        return;
    }

    screen.carriedItems = ListOwned(carried->GetIterator());
    screen.stashedItems = ListOwned(stash->GetIterator());
    screen.isCarriedInventoryFull = carried->IsFull();
}

void TransferUIPageFSMState::Update(float) {
    // The carried side goes first. A tap on the stash in the same step stays queued until a later
    // one.
    if (const auto carried = TakeRequest(screen.onWantMoveCarriedItemIndex)) {
        Move(Backpack(), Toolbox(), *carried);
    } else if (const auto stashed = TakeRequest(screen.onWantMoveStashedItemIndex)) {
        // Done ahead of the move, which may erase the tile that names the item. The index comes
        // from the screen and is checked before use.
        if (HasIndex(screen.stashedItems, *stashed))
            Inject::Get<IUnviewedCanvasTracker>()->AddToViewed(
                screen.stashedItems[*stashed].itemStack.reference);

        Move(Toolbox(), Backpack(), *stashed);
    }
}

void TransferUIPageFSMState::Exit() {
    IInventory* carried = menu.Carried(page);
    IInventory* stash = menu.Stash(page);
    // Enter filled no tiles if either inventory was missing, so there is no order to write back.
    if (!carried || !stash)
        return;

    ArrangeLike(*carried, screen.carriedItems);
    ArrangeLike(*stash, screen.stashedItems);
}

void TransferUIPageFSMState::Move(const Side& from, const Side& to, int index) {
    if (!from.inventory || !to.inventory || !HasIndex(from.tiles, index))
        return;

    if (Items::TryTransfer(*from.inventory, *to.inventory, ItemStack(from.tiles[index].itemStack.reference)))
        MoveTile(from.tiles, to.tiles, index);

    // One of the two sides is the carried inventory, found by the check above, so this lookup has
    // a result. Moves in both directions can change whether it is full.
    screen.isCarriedInventoryFull = menu.Carried(page)->IsFull();

    if (HasEffects()) {
        from.departure.Raise(index);
        to.arrival.Set(static_cast<int>(to.tiles.size()) - 1);
    }
}

bool TransferUIPageFSMState::HasEffects() const {
    return page.pageStyle == ItemPageStyle::Brush || page.pageStyle == ItemPageStyle::Palette;
}

// The Side refers straight to the screen's lists and events, so what Move does to it shows on the
// screen.
auto TransferUIPageFSMState::Backpack() const -> Side {
    const bool isPalette = page.pageStyle == ItemPageStyle::Palette;
    return {menu.Carried(page), screen.carriedItems,
            isPalette ? screen.triggerBackpackPalettePoof : screen.triggerBackpackToolPoof,
            isPalette ? screen.triggerBackpackPalettePoofNow : screen.triggerBackpackToolPoofNow};
}

auto TransferUIPageFSMState::Toolbox() const -> Side {
    const bool isPalette = page.pageStyle == ItemPageStyle::Palette;
    return {menu.Stash(page), screen.stashedItems,
            isPalette ? screen.triggerToolboxPalettePoof : screen.triggerToolboxToolPoof,
            isPalette ? screen.triggerToolboxPalettePoofNow : screen.triggerToolboxToolPoofNow};
}

} // namespace Marovane::Menus
