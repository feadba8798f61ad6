/*
 * Names the authored fields of the inventory assets to the type system, and turns configs into
 * live inventories. Each Create call builds a new inventory that the caller owns.
 * InventoryWithDefaultItems leaves the building to the config it refers to and then fills the
 * result through the ordinary Give, so limits and filters apply to default items too.
 */
#include "game/items/inventories/InventoryConfigs.h"

#include "game/items/inventories/Inventory.h"
#include "game/items/inventories/MonitoredInventory.h"

namespace Marovane::Items {

void AuthoredStack::Describe(TypeBuilder<AuthoredStack>& type) {
    type.Field("item", &AuthoredStack::item).Shorthand();
    type.Field("count", &AuthoredStack::count);
}

void IsAnyItemFilter::Describe(TypeBuilder<IsAnyItemFilter>& type) {
    type.Field("useAsBlacklist", &IsAnyItemFilter::useAsBlacklist);
    type.Field("whitelist", &IsAnyItemFilter::whitelist);
}

void InventoryConfig::Describe(TypeBuilder<InventoryConfig>& type) {
    type.Field("inventories", &InventoryConfig::inventories);
}

void ItemStackToAdd::Describe(TypeBuilder<ItemStackToAdd>& type) {
    // The item and count fields come from AuthoredStack::Describe, so only the target is added
    // here.
    type.Base<AuthoredStack>();
    type.Field("subInventory", &ItemStackToAdd::subInventory);
}

void ActorInventoryConfig::Describe(TypeBuilder<ActorInventoryConfig>& type) {
    type.Field("config", &ActorInventoryConfig::config);
    type.Field("startingItems", &ActorInventoryConfig::startingItems);
}

void InventoryConfigCollection::Entry::Describe(TypeBuilder<Entry>& type) {
    type.Field("actor", &Entry::actor).Required().Shorthand();
    type.Field("inventoryConfig", &Entry::inventoryConfig);
}

void InventoryConfigCollection::Describe(TypeBuilder<InventoryConfigCollection>& type) {
    type.Field("configs", &InventoryConfigCollection::configs);
    type.Field("fallback", &InventoryConfigCollection::fallback);
}

// The wrapper owns the plain inventory, so every edit made through the result reaches the
// broadcaster.
std::unique_ptr<IInventory> BoundlessInventoryConfig::Create() {
    return std::make_unique<BroadcasterNotifyingInventory>(std::make_unique<BoundlessInventory>());
}

void InventoryWithDefaultItems::Describe(TypeBuilder<InventoryWithDefaultItems>& type) {
    type.Field("inventoryConfig", &InventoryWithDefaultItems::inventoryConfig);
    type.Field("items", &InventoryWithDefaultItems::items);
}

// Without a config the caller still gets an object to call, not a null pointer, and the items are
// not used.
std::unique_ptr<IInventory> InventoryWithDefaultItems::Create() {
    if (!inventoryConfig)
        return std::make_unique<NullInventory>();

    std::unique_ptr<IInventory> inventory = inventoryConfig->Create();
    for (const AuthoredStack& entry : items) {
        if (entry.item)
            inventory->Give(entry.Stack());
    }
    return inventory;
}

} // namespace Marovane::Items
