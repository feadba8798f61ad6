/*
 * Makes the room's look follow the items in a watched inventory. Gains and losses both end in
 * Show: a gain passes the item gained, a loss passes the default item. Each kind of furnishing
 * then turns that item into a material on its renderers or into objects switched on and off.
 * Floors look their material up in a table, while walls take the painting's own from the item
 * database.
 */
#include "game/menus/studio/Furnishings.h"

#include "engine/graphics/Material.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/GameObject.h"
#include "game/contracts/items/IItemDatabase.h"
#include "game/core/injection/Inject.h"

#include <set>

namespace Marovane::Menus {

void Furnishing::Describe(TypeBuilder<Furnishing>& type) {
    type.Field("subInventory", &Furnishing::subInventory);
    type.Field("defaultFlooringItem", &Furnishing::defaultFlooringItem);
}

// A pocket that is named but that the actor lacks gives null, not the main inventory, and then
// nothing is watched.
IMonitoredInventory* Furnishing::FindWatched() const {
    return subInventory ? FindPocket(subInventory) : FindMainInventory();
}

void Furnishing::OnItemGained(ItemStack stack) {
    if (defaultFlooringItem)
        Show(stack.reference);
}

void SurfaceFurnishing::Describe(TypeBuilder<SurfaceFurnishing>& type) {
    type.Base<Furnishing>();
    type.Field("renderers", &SurfaceFurnishing::renderers);
    type.Field("materialIndex", &SurfaceFurnishing::materialIndex).Range(0, 31);
}

void SurfaceFurnishing::Cover(const Ref<Material>& material) const {
    for (const Handle<Renderer>& renderer : renderers) {
        if (renderer && material)
            renderer->SetSharedMaterial(material, materialIndex);
    }
}

void StudioInventoryFlooring::Mapping::Describe(TypeBuilder<Mapping>& type) {
    type.Field("item", &Mapping::item).Required();
    type.Field("material", &Mapping::material).Required();
}

void StudioInventoryFlooring::Describe(TypeBuilder<StudioInventoryFlooring>& type) {
    type.Base<SurfaceFurnishing>();
    type.Field("mapping", &StudioInventoryFlooring::mapping).Validate([](const std::vector<Mapping>& rows) {
        std::set<ItemId> pieces;
        for (const Mapping& row : rows) {
            // A second row for the same item could never be reached, since MaterialOf stops at the
            // first match.
            if (!pieces.insert(row.item->Reference()).second)
                return fmt::format("names '{}' twice", row.item->Name());
        }
        return std::string();
    });
}

void StudioInventoryFlooring::Show(ItemId item) {
    const Ref<Material> material = MaterialOf(item);
    // An item without a row gets the default's material. If the default has no row either, Cover
    // gets null and the old floor stays.
    Cover(material ? material : MaterialOf(DefaultItem()));
}

Ref<Material> StudioInventoryFlooring::MaterialOf(ItemId item) const {
    const auto found =
        std::ranges::find(mapping, item, [](const Mapping& row) { return row.item->Reference(); });
    return found != mapping.end() ? found->material : nullptr;
}

void StudioInventoryWallpaper::Show(ItemId item) {
    // With no default item a loss arrives here as an invalid id, and the walls keep what they last
    // showed.
    if (!item.IsValid())
        return;

    const auto painting = Inject::Get<IItemDatabase>()->TryGetPaintingData(item);
    if (painting && painting->Material())
        Cover(painting->Material()->MaterialInstance());
}

void StudioInventoryFurnitureArrangement::Mapping::Describe(TypeBuilder<Mapping>& type) {
    type.Field("item", &Mapping::item);
    type.Field("toSetActive", &Mapping::toSetActive);
}

void StudioInventoryFurnitureArrangement::Describe(TypeBuilder<StudioInventoryFurnitureArrangement>& type) {
    type.Base<Furnishing>();
    type.Field("mapping", &StudioInventoryFurnitureArrangement::mapping);
}

void StudioInventoryFurnitureArrangement::Show(ItemId item) {
    // Each call goes through the whole table, so what the last item switched on goes off again. An
    // object named in two rows obeys the later one.
    for (const Mapping& row : mapping) {
        if (row.toSetActive)
            row.toSetActive->SetActive(row.item && row.item->Reference() == item);
    }
}

} // namespace Marovane::Menus
