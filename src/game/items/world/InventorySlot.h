#pragma once

#include "engine/scene/GameObject.h"
#include "game/contracts/items/IInventory.h"
#include "game/contracts/items/ISpawnedItem.h"

namespace Marovane {
class IActor;
class SubInventoryDefinition;
} // namespace Marovane

namespace Marovane::Items {

class ISlotInventory : public virtual IReferable {
public:
    /// Where on the slot an object is attached, in units of the object's half-size.
    virtual Vec3 AttachmentPivot() const = 0;
    virtual Transform* Anchor() const = 0;
};

/// The part of a component that keeps one world object in step with an actor's inventory. It is meant for an
/// inventory of one stack; of several it shows the first, and keeps that for as long as it is held.
class InventorySlot : public ISlotInventory, private IInventoryChangeListerner {
public:
    Ref<SubInventoryDefinition> subInventory; ///< The main inventory if none, or if the actor lacks it.
    Handle<Transform> slot;
    Vec3 attachmentPivot = Axis::up;

    static void Describe(TypeBuilder<InventorySlot>& type);

    Vec3 AttachmentPivot() const override { return attachmentPivot; }
    Transform* Anchor() const override { return slot.Get(); }
    ISpawnedItem* SpawnedItem() const { return spawnedItem.Get(); }

protected:
    /// Why an item is shown: it has just been given, or it was there when the slot began to follow.
    enum class Arrival { Given, AlreadyHeld };

    void Follow(const IActor& owner);
    /// Destroys the shown object. Harmless when nothing is followed.
    void StopFollowing();

    /// Spawns and attaches the item's object. May answer null.
    virtual ISpawnedItem* Show(ItemId item, Arrival arrival) = 0;

    /// Turns `parent` as the item is turned, and attaches the object so that it keeps its place.
    void AttachTurned(ISpawnedItem& object, Transform& parent) const;

private:
    void OnItemGained(ItemStack) override { Refresh(Arrival::Given); }
    void OnItemLost(ItemStack) override { Refresh(Arrival::AlreadyHeld); }
    void OnAllItemsLost(InventoryIterator) override { Hide(); }

    void Refresh(Arrival arrival);
    void Hide();

    Handle<IMonitoredInventory> followed;
    Handle<ISpawnedItem> spawnedItem;
};

/// The parent's own x and y angles, with so many quarter turns about z.
Quat TurnedRotation(const Transform& parent, int rotationIndex);

} // namespace Marovane::Items
