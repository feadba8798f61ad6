/*
 * Spawns objects from item and painting templates, either bare or set up for a given item. The
 * bare way only instantiates the template's owner, while the other goes through SpawnCopy, which
 * also initializes the copy.
 */
#include "game/items/world/ItemPrefab.h"

#include "engine/scene/Template.h"
#include "game/contracts/items/PaintingData.h"
#include "game/contracts/items/PlainItemData.h"

namespace Marovane::Items {

void ItemPrefab::Describe(TypeBuilder<ItemPrefab>& type) {
    type.Base<UniqueItemPrefab>();
    type.Field("prefab", &ItemPrefab::prefab).Required();
}

GameObject& ItemPrefab::SpawnInstance() const {
    return Instantiate(prefab->Owner());
}

ISpawnedItem* ItemPrefab::SpawnItemInstance(ItemId itemId, const PlainItemData& itemData) const {
    return &prefab->SpawnCopy(itemId, itemData);
}

void PaintingPrefab::Describe(TypeBuilder<PaintingPrefab>& type) {
    type.Base<UniqueItemPrefab>();
    type.Field("prefab", &PaintingPrefab::prefab).Required();
}

GameObject& PaintingPrefab::SpawnInstance() const {
    return Instantiate(prefab->Owner());
}

ISpawnedItem* PaintingPrefab::SpawnItemInstance(ItemId itemId, const PlainItemData& data) const {
    // A painting that is asked for as a plain item takes the same path as any other painting, once
    // its data has been converted.
    return SpawnPaintingInstance(itemId, data.AsPaintingData());
}

ISpawnedPainting* PaintingPrefab::SpawnPaintingInstance(ItemId itemId, const PaintingData& data) const {
    return &prefab->SpawnCopy(itemId, data);
}

} // namespace Marovane::Items
