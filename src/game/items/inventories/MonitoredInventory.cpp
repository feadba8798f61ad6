/*
 * Wraps an inventory so that edits made through the wrapper are announced. MonitoredInventory
 * tells its listeners what was gained or lost, while BroadcasterNotifyingInventory only signals
 * that a call took place. Edits made directly on the wrapped inventory are not announced.
 */
#include "game/items/inventories/MonitoredInventory.h"

#include "engine/base/Log.h"

namespace Marovane::Items {

// Listeners hear what really went in: a give of 5 that leaves 2 over is announced as 3. The answer
// is fixed before they run, so their own edits do not alter it.
ItemStack MonitoredInventory::Give(ItemStack stack) {
    const ItemStack rest = inventory->Give(stack);
    if (rest.count < stack.count)
        Log::Guard([&] { onItemGained.Raise({stack.reference, stack.count - rest.count}); });
    return rest;
}

ItemStack MonitoredInventory::Take(ItemStack stack) {
    const ItemStack taken = inventory->Take(stack);
    if (taken.count > 0)
        Log::Guard([&] { onItemLost.Raise({stack.reference, taken.count}); });
    return taken;
}

// The announcement comes before the clearing, so listeners can still walk the contents; whatever
// they add meanwhile is cleared as well.
void MonitoredInventory::Clear() {
    // A listener that answers a clear with a clear would otherwise be told of it without end.
    if (!std::exchange(isAnnouncingClear, true)) {
        Log::Guard([&] { onAllItemsLost.Raise(inventory->GetIterator()); });
        isAnnouncingClear = false;
    }
    inventory->Clear();
}

void MonitoredInventory::AddListener(IInventoryChangeListerner& listener) {
    onItemGained.Add(&listener, &IInventoryChangeListerner::OnItemGained);
    onItemLost.Add(&listener, &IInventoryChangeListerner::OnItemLost);
    onAllItemsLost.Add(&listener, &IInventoryChangeListerner::OnAllItemsLost);
}

// Must mirror AddListener event for event, or a listener that left would still be called.
void MonitoredInventory::RemoveListener(IInventoryChangeListerner& listener) {
    onItemGained.Remove(&listener, &IInventoryChangeListerner::OnItemGained);
    onItemLost.Remove(&listener, &IInventoryChangeListerner::OnItemLost);
    onAllItemsLost.Remove(&listener, &IInventoryChangeListerner::OnAllItemsLost);
}

ItemStack BroadcasterNotifyingInventory::Give(ItemStack stack) {
    const ItemStack rest = inventory->Give(stack);
    Broadcast();
    return rest;
}

ItemStack BroadcasterNotifyingInventory::Take(ItemStack stack) {
    const ItemStack taken = inventory->Take(stack);
    Broadcast();
    return taken;
}

// Subscribers are told afterwards here, and so find the inventory already empty.
void BroadcasterNotifyingInventory::Clear() {
    inventory->Clear();
    Broadcast();
}

void BroadcasterNotifyingInventory::Broadcast() const {
    // The caller must learn what was moved, whatever a subscriber does.
    Log::Guard([&] { inventoryChangeBroadcaster->Invoke(); });
}

} // namespace Marovane::Items
