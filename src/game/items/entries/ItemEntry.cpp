/*
 * Turns catalogue entries into the starting data of an item and into objects in the world. To fill
 * data, an entry opens a typed view on the record, writes its own values, adds the shop values and
 * applies the changes last. To spawn, it copies its prefab with the item's id and data, so an
 * entry that is spawned needs a prefab.
 */
#include "game/items/entries/ItemEntry.h"

#include "engine/graphics/Sprite.h"
#include "framework/services/localization/LocalizedString.h"
#include "game/contracts/items/PaintingData.h"
#include "game/contracts/items/PlainItemData.h"
#include "game/items/entries/PaintingItemConfig.h"
#include "game/items/world/ItemInstance.h"

namespace Marovane::Items {
namespace {

// A template because plain items and paintings are written through different view types. Without
// shop data the view keeps the values it already has. A base cost below zero is written as 0, so
// -5 becomes 0.
void FillShopData(auto& view, const std::optional<ItemShopData>& shopData) {
    if (!shopData)
        return;

    view.SetBaseCost(shopData->BaseCost());
    view.SetStoreDescription(shopData->shopDescription);
    view.SetTier(shopData->tier);
}

} // namespace

void ItemDetails::Describe(TypeBuilder<ItemDetails>& type) {
    type.Field("displayName", &ItemDetails::displayName);
}

void ItemShopData::Describe(TypeBuilder<ItemShopData>& type) {
    type.Field("baseCost", &ItemShopData::baseCost);
    type.Field("tier", &ItemShopData::tier);
    type.Field("shopDescription", &ItemShopData::shopDescription);
}

void CatalogEntry::Describe(TypeBuilder<CatalogEntry>& type) {
    type.Field("id", &CatalogEntry::id);
    type.Field("shopData", &CatalogEntry::shopData);
    type.Field("icon", &CatalogEntry::icon);
}

void ItemEntry::Describe(TypeBuilder<ItemEntry>& type) {
    type.Base<CatalogEntry>();
    type.Field("prefab", &ItemEntry::prefab);
    type.Field("details", &ItemEntry::details);
}

void ItemEntry::FillWithDefaultData(const ItemData& itemData) const {
    PlainItemData data(itemData);
    data.SetCanBecomePaintingItem(false);
    if (details)
        data.SetName(details->displayName);
    FillShopData(data, shopData);
    data.ApplyChanges();
}

ISpawnedItem* ItemEntry::SpawnItemInstance(ItemId itemId, const PlainItemData& itemData) const {
    return &prefab->SpawnCopy(itemId, itemData);
}

void PaintingItemEntry::Describe(TypeBuilder<PaintingItemEntry>& type) {
    type.Base<CatalogEntry>();
    type.Field("prefab", &PaintingItemEntry::prefab);
    type.Field("config", &PaintingItemEntry::config);
}

void PaintingItemEntry::FillWithDefaultData(const ItemData& itemData) const {
    PaintingData data(itemData);
    // The config gets the entry as well as the data, so that it can tell the entry's own item from
    // a painting made from it.
    if (config)
        config->FillWithDefaultData(*this, data);
    FillShopData(data, shopData);
    data.ApplyChanges();
}

Ref<Mesh> PaintingItemEntry::CanvasMesh() const {
    // Unlike spawning, asking for the mesh is allowed on an entry without a prefab, and gives
    // null.
    return prefab ? prefab->GetMesh() : nullptr;
}

ISpawnedItem* PaintingItemEntry::SpawnItemInstance(ItemId itemId, const PlainItemData& data) const {
    // Switches to the painting view of the same data, so both ways of spawning end in the same
    // prefab copy.
    return SpawnPaintingInstance(itemId, data.AsPaintingData());
}

ISpawnedPainting* PaintingItemEntry::SpawnPaintingInstance(ItemId itemId, const PaintingData& data) const {
    return &prefab->SpawnCopy(itemId, data);
}

} // namespace Marovane::Items
