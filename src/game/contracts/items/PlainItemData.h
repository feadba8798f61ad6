#pragma once

#include "framework/core/text/Stringable.h"
#include "game/contracts/items/ItemData.h"

namespace Marovane {

class PaintingData;

/// A copy of the properties that every item has. Changes reach the catalogue, and so the views made
/// later, only through ApplyChanges. A default view belongs to no item, and applying it does nothing.
class PlainItemData {
public:
    static constexpr int ItemNameIndex = 11;
    static constexpr int CanBecomePaintingIndex = 12;
    static constexpr int BaseCostIndex = 13;
    static constexpr int StoreDescriptionIndex = 14;
    static constexpr int TierIndex = 15;

    PlainItemData() = default;
    explicit PlainItemData(ItemData itemData);

    static ItemType Type() { return ItemType::Plain(); }
    ItemId Reference() const { return itemData.itemId; }
    const IItemPrefab* Prefab() const { return prefab; }

    const Stringable& Name() const { return name; }
    void SetName(Stringable value) { name = std::move(value); }

    bool CanBecomePaintingItem() const { return canBecomePaintingItem; }
    void SetCanBecomePaintingItem(bool value) { canBecomePaintingItem = value; }

    const Stringable& StoreDescription() const { return storeDescription; }
    void SetStoreDescription(Stringable value) { storeDescription = std::move(value); }

    int BaseCost() const { return baseCost; }
    void SetBaseCost(int value) { baseCost = value; }
    bool IsPurchaseable() const { return baseCost > 0; }

    int Tier() const { return tier; }
    void SetTier(int value) { tier = value; }

    void ApplyChanges() const;

    /// A fresh painting view of the same item. Throws std::logic_error if it is not a painting.
    PaintingData AsPaintingData() const;

private:
    ItemData itemData;
    const IItemPrefab* prefab = nullptr;
    Stringable name;
    Stringable storeDescription;
    bool canBecomePaintingItem = false;
    int baseCost = 0;
    int tier = 0;
};

} // namespace Marovane
