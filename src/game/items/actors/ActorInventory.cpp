/*
 * Reads and changes what an actor holds, looking the inventory up in the injected
 * IInventoryDictionary on each call and keeping no pointer between calls. Reading goes through
 * Find, which can narrow to a sub-inventory, while giving and taking use the main inventory only.
 * A missing inventory is an ordinary case here, and only FindExpected logs it.
 */
#include "game/items/actors/ActorInventory.h"

#include "engine/base/Log.h"
#include "game/contracts/items/IInventoryDictionary.h"
#include "game/contracts/items/InventoryDefinitions.h"
#include "game/core/injection/Inject.h"

namespace Marovane::Items {
namespace {

IInventory* MainInventoryOf(const IActor& actor) {
    return Inject::Get<IInventoryDictionary>()->Find(actor.Id());
}

} // namespace

bool ActorInventory::IsInventoryEmpty(const IActor& actor) {
    return !IterateItems(actor).MoveNext();
}

int ActorInventory::CountItems(const IActor& actor, ItemId item) {
    return IterateItems(actor).Count(item);
}

int ActorInventory::TakeItems(const IActor& actor, ItemId item, int count) {
    IInventory* inventory = MainInventoryOf(actor);
    return inventory ? inventory->Take({item, count}).count : 0;
}

int ActorInventory::GiveItems(const IActor& actor, ItemId item, int count) {
    IInventory* inventory = MainInventoryOf(actor);
    // The answer is what is left over, so giving 5 to an actor without an inventory returns 5,
    // where TakeItems would return 0.
    return inventory ? inventory->Give({item, count}).count : count;
}

InventoryIterator ActorInventory::IterateItems(const IActor& actor,
                                               const SubInventoryDefinition* subInventory) {
    const IInventory* inventory = Find(actor.Id(), subInventory);
    return inventory ? inventory->GetIterator() : InventoryIterator();
}

IInventory* ActorInventory::Find(ActorId actor, const SubInventoryDefinition* subInventory) {
    const auto inventories = Inject::Get<IInventoryDictionary>();
    return subInventory ? inventories->Find(actor, subInventory->Id()) : inventories->Find(actor);
}

IInventory* ActorInventory::FindExpected(ActorId actor, const SubInventoryDefinition* subInventory) {
    IInventory* inventory = Find(actor, subInventory);
    if (!inventory && subInventory)
        Log::Error("No subInventory '{}' found on actor '{}'", subInventory->Name(), actor);
    else if (!inventory)
        Log::Error("No inventory found on actor '{}'", actor);
    // Logging does not replace the null, so callers still have to check for it.
    return inventory;
}

} // namespace Marovane::Items
