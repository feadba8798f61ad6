/*
 * Copies an item's common properties out of its bag into a view, and back on ApplyChanges, which
 * raises no event here.
 */
#include "game/contracts/items/PlainItemData.h"

#include "game/contracts/items/PaintingData.h"

namespace Marovane {

// Reads the prefab from the member, as record has been moved from by then; this relies on itemData
// being declared before prefab.
PlainItemData::PlainItemData(ItemData record) : itemData(std::move(record)), prefab(itemData.GetPrefab()) {
    IBlackboard& bag = *itemData.blackboard;
    name = bag.GetObject<Stringable>(ItemNameIndex);
    storeDescription = bag.GetObject<Stringable>(StoreDescriptionIndex);
    canBecomePaintingItem = bag.GetBool(CanBecomePaintingIndex);
    baseCost = bag.GetInt(BaseCostIndex);
    tier = bag.GetInt(TierIndex);
}

void PlainItemData::ApplyChanges() const {
    if (!itemData.blackboard)
        return;

    IBlackboard& bag = *itemData.blackboard;
    bag.SetObject(ItemNameIndex, name);
    bag.SetObject(StoreDescriptionIndex, storeDescription);
    bag.SetBool(CanBecomePaintingIndex, canBecomePaintingItem);
    bag.SetInt(BaseCostIndex, baseCost);
    bag.SetInt(TierIndex, tier);
}

PaintingData PlainItemData::AsPaintingData() const {
    // Built from the bag, so changes not yet applied to this view are missing from the result.
    return itemData.blackboard ? PaintingData(itemData) : PaintingData();
}

} // namespace Marovane
