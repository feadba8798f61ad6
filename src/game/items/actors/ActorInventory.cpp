#include "game/items/actors/ActorInventory.h"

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
    return inventory ? inventory->Give({item, count}).count : count;
}

InventoryIterator ActorInventory::IterateItems(const IActor& actor,
                                               const SubInventoryDefinition* subInventory) {
    const IInventory* inventory =
        subInventory ? Inject::Get<IInventoryDictionary>()->Find(actor.Id(), subInventory->Id())
                     : MainInventoryOf(actor);
    return inventory ? inventory->GetIterator() : InventoryIterator();
}

} // namespace Marovane::Items
