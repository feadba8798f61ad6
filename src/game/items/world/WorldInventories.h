#pragma once

#include "engine/scene/GameObject.h"
#include "game/contracts/easel/IWorldCanvasStore.h"
#include "game/contracts/items/ISpawnedItem.h"
#include "game/contracts/items/ItemEntryBase.h"
#include "game/items/inventories/Inventory.h"
#include "game/items/inventories/InventoryDecorator.h"

namespace Engine {
class NavMeshObstacle;
}

namespace Marovane::Items {

/// A component that is an inventory of one item, and its own config.
class SingleInventoryComponent : public Component, public InventoryDecorator<>, public IInventoryConfig {
public:
    std::unique_ptr<IInventory> Create() override { return std::make_unique<InventoryLink>(*this); }

protected:
    IInventory& Inner() const override { return *inventory; }

private:
    std::unique_ptr<SingleInventory> inventory = std::make_unique<SingleInventory>();
};

/// A painting that is part of the town: it can be painted on, but neither given nor taken.
class WorldPaintingItemInventory final : public SingleInventoryComponent, public IWorldCanvasHouser {
public:
    Ref<ItemEntryBase> item;
    Handle<Transform> anchor;

    static void Describe(TypeBuilder<WorldPaintingItemInventory>& type);

    /// The first call puts the painting up. Nothing else asks for this inventory, so it is made as the object starts,
    /// if not before.
    std::unique_ptr<IInventory> Create() override;

    int RoomFor(ItemId) const override { return 0; }
    ItemStack Give(ItemStack stack) override { return stack; }
    ItemStack Take(ItemStack) override { return ItemStack::Invalid(); }
    void Clear() override {}

    ActorId Id() const override { return ownerId; }
    ICanvas* Canvas() const override { return instance.Get(); }

private:
    void OnEnable() override;
    void OnStart() override { Create(); }
    void OnDisable() override;

    ActorId ownerId;
    Handle<ISpawnedPainting> instance;
};

/// Blocks the way until it is given its key. Taking the key back leaves it open.
class GalleryDoorInventory final : public SingleInventoryComponent {
public:
    Handle<NavMeshObstacle> obstacle;
    Ref<ItemEntryBase> key;

    static void Describe(TypeBuilder<GalleryDoorInventory>& type);

    ItemStack Give(ItemStack stack) override;

private:
    void OnStart() override { UpdateLock(); }
    void UpdateLock();
};

} // namespace Marovane::Items
