#pragma once

#include "game/contracts/items/IItemPrefab.h"
#include "game/core/IdentityAsset.h"
#include "game/items/world/ItemInstance.h"

namespace Marovane::Items {

/// An object template with an id of its own, for an entry that is not its own prefab.
class UniqueItemPrefab : public IdentityAsset<ItemPrefabId> {
public:
    /// A bare copy, which shows no item.
    virtual GameObject& SpawnInstance() const = 0;
};

class ItemPrefab final : public UniqueItemPrefab, public IItemPrefab {
public:
    Handle<ItemInstance> prefab;

    static void Describe(TypeBuilder<ItemPrefab>& type);

    GameObject& SpawnInstance() const override;
    ISpawnedItem* SpawnItemInstance(ItemId itemId, const PlainItemData& itemData) const override;
};

class PaintingPrefab final : public UniqueItemPrefab, public IPaintingPrefab {
public:
    Handle<PaintingInstance> prefab;

    static void Describe(TypeBuilder<PaintingPrefab>& type);

    GameObject& SpawnInstance() const override;
    Ref<Mesh> CanvasMesh() const override { return prefab->GetMesh(); }
    ISpawnedItem* SpawnItemInstance(ItemId itemId, const PlainItemData& data) const override;
    ISpawnedPainting* SpawnPaintingInstance(ItemId itemId, const PaintingData& data) const override;
};

} // namespace Marovane::Items
