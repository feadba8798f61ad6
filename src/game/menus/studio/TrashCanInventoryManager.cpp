/*
 * Activation starts an endless coroutine that draws a random number, perhaps refills the bin, and
 * then waits timeBetweenAddItem seconds. A refill moves something from the hidden inventory only
 * if the bin is empty. OnStart can ask for one refill that does not depend on the chance.
 */
#include "game/menus/studio/TrashCanInventoryManager.h"

#include "engine/base/Random.h"
#include "game/activation/Activator.h"
#include "game/contracts/items/IInventoryDictionary.h"
#include "game/core/injection/Inject.h"
#include "game/items/inventories/Inventory.h"

namespace Marovane::Menus {

void TrashCanInventoryManager::Describe(TypeBuilder<TrashCanInventoryManager>& type) {
    type.Field("timeBetweenAddItem", &TrashCanInventoryManager::timeBetweenAddItem);
    type.Field("chanceToGetItem", &TrashCanInventoryManager::chanceToGetItem).Range(0.0f, 1.0f);
    type.Field("startsWithItem", &TrashCanInventoryManager::startsWithItem);
    type.Field("trashCan", &TrashCanInventoryManager::trashCan).Required();
    type.Field("hiddenInventory", &TrashCanInventoryManager::hiddenInventory).Required();
}

void TrashCanInventoryManager::OnEnable() {
    Activation::Activator::Register(*this, whenGameIsReady, ActivationOrderIdConsts::OrderMisc);
}

void TrashCanInventoryManager::OnDisable() {
    Activation::Activator::Deregister(*this);
}

void TrashCanInventoryManager::OnStart() {
    if (startsWithItem)
        Refill();
}

void TrashCanInventoryManager::Activate() {
    // Ending the earlier routine first keeps a second activation from leaving two loops at work.
    stocking.Stop();
    stocking = StartCoroutine(KeepStocked());
}

Routine TrashCanInventoryManager::KeepStocked() {
    while (true) {
        // The first draw comes before the first wait. With a chance of 0.25 and 300 seconds, a
        // refill is tried about once in 20 minutes.
        if (Random::Shared().Value() < chanceToGetItem)
            Refill();

        co_await WaitSeconds{static_cast<float>(timeBetweenAddItem)};
    }
}

void TrashCanInventoryManager::Refill() const {
    const auto inventories = Inject::Get<IInventoryDictionary>();
    IInventory* bin = inventories->Find(trashCan->Id());
    IInventory* stock = inventories->Find(hiddenInventory->Id());
    if (!bin || !stock || bin->GetIterator().Count() > 0)
        return;

    // Every stack is as likely as any other, whatever its count.
    const std::vector<ItemStack> stacks = stock->GetIterator().ToArray();
    if (stacks.empty())
        return;

    const ItemStack chosen = stacks[Random::Shared().Range(0, static_cast<int>(stacks.size()))];
    // Only the reference is handed on, so the count of the chosen stack has no say in how much
    // moves.
    Items::TryTransfer(*stock, *bin, ItemStack(chosen.reference));
}

} // namespace Marovane::Menus
