#pragma once

#include "engine/scene/assets/Asset.h"
#include "game/contracts/items/ItemData.h"

namespace Marovane {

/// An authored entry of the catalogue: one fixed item, and the template of those generated from it.
class ItemEntryBase : public Asset {
public:
    virtual ItemId Reference() const = 0;
    virtual ItemType Type() const = 0;
    virtual const IItemPrefab* Prefab() const = 0;

    /// The entry whose defaults an item generated from this one receives; none if invalid.
    virtual ItemId TemplateItemId() const = 0;

    /// Writes the entry's properties into the record's bag.
    virtual void FillWithDefaultData(const ItemData& itemData) const = 0;
};

} // namespace Marovane
