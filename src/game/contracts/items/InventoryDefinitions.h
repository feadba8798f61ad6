#pragma once

#include "game/contracts/items/ItemId.h"
#include "game/core/IdentityAsset.h"

#include <vector>

namespace Marovane {

/// A rule about which items may enter a sub-inventory.
class InventoryFilter : public Asset {
public:
    virtual bool IsMatch(ItemId item) const = 0;
};

/// One pocket of an actor's inventory, with its limits.
class SubInventoryDefinition : public IdentityAsset<SubInventoryId> {
public:
    bool acceptItemsFromParent = false;            ///< Whether the main inventory may place items here.
    int itemsPerStack = 0;                         ///< No limit below 1.
    int maxItemCount = 0;                          ///< No limit at 0; always full below it.
    int maxStackCount = 0;                         ///< No limit at 0.
    std::vector<Ref<InventoryFilter>> filterRules; ///< Each must accept an item.

    static void Describe(TypeBuilder<SubInventoryDefinition>& type) {
        type.Base<IdentityAsset>();
        type.Field("acceptItemsFromParent", &SubInventoryDefinition::acceptItemsFromParent);
        type.Field("itemsPerStack", &SubInventoryDefinition::itemsPerStack);
        type.Field("maxItemCount", &SubInventoryDefinition::maxItemCount);
        type.Field("maxStackCount", &SubInventoryDefinition::maxStackCount);
        type.Field("filterRules", &SubInventoryDefinition::filterRules);
    }
};

class InventoryDefinition : public IdentityAsset<InventoryId> {};

class StockpileIdDefinition : public IdentityAsset<StockpileId> {};

} // namespace Marovane
