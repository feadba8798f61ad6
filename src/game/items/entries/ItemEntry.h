#pragma once

#include "engine/scene/data/TypeBuilder.h"
#include "framework/core/text/Stringable.h"
#include "game/contracts/items/IItemPrefab.h"
#include "game/contracts/items/ItemEntryBase.h"

namespace Engine {
class Sprite;
}

namespace Marovane::Items {

class ItemInstance;
class PaintingInstance;
class PaintingItemConfig;

struct ItemDetails {
    Stringable displayName;

    static void Describe(TypeBuilder<ItemDetails>& type);
};

struct ItemShopData {
    int baseCost = 0; ///< What costs nothing cannot be bought.
    int tier = 0;
    Stringable shopDescription;

    static void Describe(TypeBuilder<ItemShopData>& type);

    int BaseCost() const { return std::max(baseCost, 0); }
};

/// What both kinds of entry have. Each is its own template, and spawns its own world objects.
class CatalogEntry : public ItemEntryBase {
public:
    std::uint32_t id = 0; ///< Saves carry it, so it never changes.
    std::optional<ItemShopData> shopData;
    Ref<Sprite> icon;

    static void Describe(TypeBuilder<CatalogEntry>& type);

    ItemId Reference() const override { return ItemId(id); }
    ItemId TemplateItemId() const override { return ItemId(id); }
};

/// A plain item: money, a brush, a floor.
class ItemEntry : public CatalogEntry, public IItemPrefab {
public:
    Handle<ItemInstance> prefab;
    std::optional<ItemDetails> details;

    static void Describe(TypeBuilder<ItemEntry>& type);

    ItemType Type() const override { return ItemType::Plain(); }
    const IItemPrefab* Prefab() const override { return this; }
    void FillWithDefaultData(const ItemData& itemData) const override;

    ISpawnedItem* SpawnItemInstance(ItemId itemId, const PlainItemData& itemData) const override;
};

/// Stands in a list where an entry is required but no item is meant.
class InvalidItemEntry final : public ItemEntry {
public:
    ItemId Reference() const override { return ItemId::Invalid(); }
};

/// A kind of blank canvas, or a picture that exists from the start.
class PaintingItemEntry final : public CatalogEntry, public IPaintingPrefab {
public:
    Handle<PaintingInstance> prefab;
    Ref<PaintingItemConfig> config;

    static void Describe(TypeBuilder<PaintingItemEntry>& type);

    ItemType Type() const override { return ItemType::Painting(); }
    const IItemPrefab* Prefab() const override { return this; }
    void FillWithDefaultData(const ItemData& itemData) const override;

    Ref<Mesh> CanvasMesh() const override;
    ISpawnedItem* SpawnItemInstance(ItemId itemId, const PlainItemData& data) const override;
    ISpawnedPainting* SpawnPaintingInstance(ItemId itemId, const PaintingData& data) const override;
};

} // namespace Marovane::Items
