#pragma once

#include "game/contracts/actors/IActor.h"
#include "game/contracts/items/IInventory.h"

namespace Marovane {
class SubInventoryDefinition;
}

namespace Marovane::Items {

/// An actor's main inventory, by actor. One without an inventory holds nothing and accepts nothing.
namespace ActorInventory {

bool IsInventoryEmpty(const IActor& actor);
int CountItems(const IActor& actor, ItemId item);

/// Answers how many were taken.
int TakeItems(const IActor& actor, ItemId item, int count);
/// Answers how many did not fit.
int GiveItems(const IActor& actor, ItemId item, int count);

/// Over one sub-inventory, if one is named.
InventoryIterator IterateItems(const IActor& actor, const SubInventoryDefinition* subInventory = nullptr);

/// The named sub-inventory, or without one the main inventory. Null where the actor has no such inventory.
IInventory* Find(ActorId actor, const SubInventoryDefinition* subInventory = nullptr);

/// The same, for authored data that expects the inventory to be there: a missing one is logged as an error,
/// naming the sub-inventory it was asked for.
IInventory* FindExpected(ActorId actor, const SubInventoryDefinition* subInventory);

} // namespace ActorInventory

} // namespace Marovane::Items
