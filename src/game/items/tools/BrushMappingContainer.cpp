/*
 * Turns an authored list of item and brush pairs into a map from item id to brush, rebuilt in
 * OnLoaded. Lookups and the inventory filter read the map alone, so an edit to the list has no
 * effect until OnLoaded runs again.
 */
#include "game/items/tools/BrushMappingContainer.h"

namespace Marovane::Items {

void BrushMappingContainer::MappedBrush::Describe(TypeBuilder<MappedBrush>& type) {
    type.Field("item", &MappedBrush::item);
    type.Field("brush", &MappedBrush::brush);
}

void BrushMappingContainer::Describe(TypeBuilder<BrushMappingContainer>& type) {
    type.Field("mappedBrushes", &BrushMappingContainer::mappedBrushes);
}

Ref<Painting::BrushConfig> BrushMappingContainer::FindConfig(ItemId itemId) const {
    const auto found = brushes.find(itemId);
    return found == brushes.end() ? nullptr : found->second;
}

void BrushMappingContainer::OnLoaded() {
    brushes.clear();
    for (const auto& [item, brush] : mappedBrushes) {
        // A pair that lacks its item or its brush is skipped. For a repeated item emplace keeps
        // the first brush and answers false, which makes the load throw.
        if (item && brush && !brushes.emplace(item->Reference(), brush).second)
            throw std::invalid_argument(fmt::format("'{}' is mapped to a brush twice", item->Name()));
    }
}

void BrushInventoryFilter::Describe(TypeBuilder<BrushInventoryFilter>& type) {
    type.Field("brushMappings", &BrushInventoryFilter::brushMappings).Required();
    type.Field("invert", &BrushInventoryFilter::invert);
}

} // namespace Marovane::Items
