#pragma once

#include "game/contracts/items/InventoryDefinitions.h"
#include "game/items/entries/ItemEntry.h"
#include "game/painting/brushes/BrushConfig.h"

#include <map>

namespace Marovane::Items {

/// Which brush each brush item paints with.
class BrushMappingContainer final : public Asset {
public:
    struct MappedBrush {
        Ref<ItemEntry> item;
        Ref<Painting::BrushConfig> brush;

        static void Describe(TypeBuilder<MappedBrush>& type);
    };

    std::vector<MappedBrush> mappedBrushes;

    static void Describe(TypeBuilder<BrushMappingContainer>& type);

    /// Null for an item that is no brush.
    Ref<Painting::BrushConfig> FindConfig(ItemId itemId) const;

    void OnLoaded() override;

private:
    std::map<ItemId, Ref<Painting::BrushConfig>> brushes;
};

/// Admits brushes to a sub-inventory.
class BrushInventoryFilter final : public InventoryFilter {
public:
    Ref<BrushMappingContainer> brushMappings;
    bool invert = false;

    static void Describe(TypeBuilder<BrushInventoryFilter>& type);

    bool IsMatch(ItemId item) const override {
        return (brushMappings->FindConfig(item) != nullptr) != invert;
    }
};

} // namespace Marovane::Items
