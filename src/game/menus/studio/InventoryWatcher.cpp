/*
 * Ties a component to one inventory for as long as it is enabled. Enabling finds the inventory,
 * subscribes, then replays the stacks already there as gains. A subclass that overrides OnDisable
 * has to call this one, or it stays subscribed.
 */
#include "game/menus/studio/InventoryWatcher.h"

#include "engine/scene/GameObject.h"
#include "game/contracts/actors/IActor.h"
#include "game/contracts/items/IInventoryDictionary.h"
#include "game/core/injection/Inject.h"

namespace Marovane::Menus {

IMonitoredInventory* InventoryWatcher::FindMainInventory() const {
    return Inject::Get<IInventoryDictionary>()->Find(Owner().RequireComponent<IActor>().Id());
}

IMonitoredInventory* InventoryWatcher::FindPocket(const Ref<SubInventoryDefinition>& pocket) const {
    if (!pocket)
        return nullptr;

    return Inject::Get<IInventoryDictionary>()->Find(Owner().RequireComponent<IActor>().Id(), pocket->Id());
}

void InventoryWatcher::OnEnable() {
    watched = FindWatched();
    if (!watched)
        return;

    watched->AddListener(*this);
    // The loop runs over a copy because OnItemGained may change the inventory, as the mixer does
    // when it takes out a stack with no recipe.
    for (const ItemStack stack : watched->GetIterator().ToArray())
        OnItemGained(stack);
}

void InventoryWatcher::OnDisable() {
    if (watched)
        watched->RemoveListener(*this);
}

} // namespace Marovane::Menus
