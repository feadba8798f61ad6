/*
 * Two inventories that drive something in the scene: one puts up its own painting and registers it
 * as a canvas, the other ties an obstacle to the presence of a key. Both store their stack through
 * Inner().
 */
#include "game/items/world/WorldInventories.h"

#include "engine/navigation/NavMeshObstacle.h"
#include "game/contracts/actors/IActor.h"
#include "game/contracts/items/IItemDatabase.h"
#include "game/core/injection/Inject.h"

namespace Marovane::Items {

void WorldPaintingItemInventory::Describe(TypeBuilder<WorldPaintingItemInventory>& type) {
    type.Field("item", &WorldPaintingItemInventory::item);
    type.Field("anchor", &WorldPaintingItemInventory::anchor);
}

std::unique_ptr<IInventory> WorldPaintingItemInventory::Create() {
    // The stack given below makes the count nonzero, so a later call spawns no second painting and
    // just returns another link.
    if (item && StackCount() == 0) {
        // Goes to the inner inventory, since this class's own Give hands everything back.
        Inner().Give(ItemStack(item->Reference()));
        instance = Inject::Get<IItemDatabase>()->SpawnPainting(item->Reference(), CacheTier::Full);
        if (instance)
            instance->SetParent(anchor.Get());
    }
    return SingleInventoryComponent::Create();
}

void WorldPaintingItemInventory::OnEnable() {
    // Read before registering, so that Id() is valid from the moment the store knows this houser.
    ownerId = Owner().RequireComponent<IActor>().Id();
    Inject::Get<IWorldCanvasStore>()->RegisterHouser(*this);
}

void WorldPaintingItemInventory::OnDisable() {
    Inject::Get<IWorldCanvasStore>()->DeregisterHouser(*this);
}

void GalleryDoorInventory::Describe(TypeBuilder<GalleryDoorInventory>& type) {
    type.Field("obstacle", &GalleryDoorInventory::obstacle).Required();
    type.Field("key", &GalleryDoorInventory::key).Required();
}

ItemStack GalleryDoorInventory::Give(ItemStack stack) {
    const ItemStack rest = Inner().Give(stack);
    // Only a start or a gift refreshes the obstacle; Take does not come through here.
    UpdateLock();
    return rest;
}

void GalleryDoorInventory::UpdateLock() {
    obstacle->Owner().SetActive(GetIterator().Count(key->Reference()) == 0);
}

} // namespace Marovane::Items
