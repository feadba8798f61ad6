/*
 * Shows the first item of an actor's inventory as an object in the world and replaces it when that
 * item is gone. Follow picks the inventory, listens to it and refreshes once; later changes arrive
 * through the listener calls, which refresh or hide. A derived class supplies Show, which spawns
 * the object, while this class keeps the handle and destroys it.
 */
#include "game/items/world/InventorySlot.h"

#include "game/contracts/actors/IActor.h"
#include "game/contracts/items/IInventoryDictionary.h"
#include "game/contracts/items/IItemDatabase.h"
#include "game/contracts/items/InventoryDefinitions.h"
#include "game/core/injection/Inject.h"

namespace Marovane::Items {
namespace {

float DegreesOf(int rotationIndex) {
    return 90.0f * static_cast<float>(rotationIndex);
}

} // namespace

void InventorySlot::Describe(TypeBuilder<InventorySlot>& type) {
    type.Field("subInventory", &InventorySlot::subInventory);
    type.Field("slot", &InventorySlot::slot).Required();
    type.Field("attachmentPivot", &InventorySlot::attachmentPivot);
}

void InventorySlot::Follow(const IActor& owner) {
    const InjectReference<IInventoryDictionary> inventories;
    followed = subInventory ? inventories->Find(owner.Id(), subInventory->Id()) : nullptr;
    if (!followed)
        followed = inventories->Find(owner.Id());
    if (!followed)
        return;

    followed->AddListener(*this);
    // Listeners hear only of changes, so what the inventory already holds has to be fetched here.
    Refresh(Arrival::AlreadyHeld);
}

void InventorySlot::StopFollowing() {
    if (followed)
        followed->RemoveListener(*this);
    followed = nullptr;
    Hide();
}

void InventorySlot::AttachTurned(ISpawnedItem& object, Transform& parent) const {
    Vec3 pivot = attachmentPivot;
    if (const std::optional painting = Inject::Get<IItemDatabase>()->TryGetPaintingData(object.Id())) {
        // The pivot is turned back by as much as the parent is turned, so the two cancel out. At
        // index 1 an upward pivot is turned by -90 degrees and the parent's 90 bring it up again.
        pivot = AngleAxis(-DegreesOf(painting->RotIndex()), Axis::forward) * pivot;
        parent.SetLocalRotation(TurnedRotation(parent, painting->RotIndex()));
    }
    object.SetParent(&parent, pivot);
}

// It looks at the inventory and keeps no count of its own, because an earlier listener may have changed the
// inventory again, or thrown, before this one is told.
void InventorySlot::Refresh(Arrival arrival) {
    if (!followed)
        return;

    InventoryIterator held = followed->GetIterator();
    // While any of the shown item is left, its object stays, so a changed count spawns nothing
    // new.
    if (spawnedItem && held.Count(spawnedItem->Id()) > 0)
        return;

    // The old object goes even if no stack is left to take its place.
    Hide();
    if (held.MoveNext())
        spawnedItem = Show(held.Current().reference, arrival);
}

void InventorySlot::Hide() {
    if (spawnedItem)
        spawnedItem->Destroy();
    spawnedItem = nullptr;
}

Quat TurnedRotation(const Transform& parent, int rotationIndex) {
    const Vec3 angles = parent.LocalEulerAngles();
    return FromEuler({angles.x, angles.y, DegreesOf(rotationIndex)});
}

} // namespace Marovane::Items
