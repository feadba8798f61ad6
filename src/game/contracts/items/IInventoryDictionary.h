#pragma once

#include "game/contracts/actors/ActorId.h"
#include "game/contracts/items/IInventory.h"
#include "game/core/injection/Alias.h"

namespace Marovane {

/// Finds the inventories of actors. Each answers null for one that does not exist.
class IInventoryDictionary {
public:
    virtual ~IInventoryDictionary() = default;

    virtual IMonitoredInventory* Find(ActorId actorId, SubInventoryId inventoryId) = 0;

    /// The main inventory, which funnels into all of the actor's sub-inventories.
    virtual IMonitoredInventory* Find(ActorId actorId) = 0;
};

class DefaultInventoryDictionary : public IInventoryDictionary {
public:
    IMonitoredInventory* Find(ActorId, SubInventoryId) override { return nullptr; }
    IMonitoredInventory* Find(ActorId) override { return nullptr; }
};

using InventoryDictionaryAlias = ForwardingAlias<IInventoryDictionary, DefaultInventoryDictionary>;

} // namespace Marovane
