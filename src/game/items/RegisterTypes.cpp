/*
 * Adds the item types to the registry it is given, with one Add call for each type, and keeps no
 * state of its own. The calls stand in groups, roughly catalogue, entries, inventories, tools and
 * world objects, and are alphabetical within each group. A new type fits in at its alphabetical
 * place in the group it belongs to.
 */
#include "game/items/RegisterTypes.h"

#include "engine/scene/data/TypeRegistry.h"
#include "game/items/actors/ItemGivers.h"
#include "game/items/catalog/MonoItemDatabase.h"
#include "game/items/catalog/MonoUnviewedCanvasTracker.h"
#include "game/items/entries/ItemFilters.h"
#include "game/items/entries/PaintingItemConfig.h"
#include "game/items/inventories/MonoInventoryChangeBroadcaster.h"
#include "game/items/inventories/MonoInventoryDictionary.h"
#include "game/items/inventories/MonoStockpileDictionary.h"
#include "game/items/tools/BrushMappingContainer.h"
#include "game/items/tools/Palettes.h"
#include "game/items/world/ItemBasicWorldSpawner.h"
#include "game/items/world/ItemPrefab.h"
#include "game/items/world/PaintableCanvas.h"
#include "game/items/world/PresentingSlotInventory.h"
#include "game/items/world/SetActiveOnCanvasRotation.h"
#include "game/items/world/WallpaperItemRendererHint.h"
#include "game/items/world/WorldInventories.h"
#include "game/items/world/WorldItemInstance.h"
#include "game/items/world/WorldPaintingInstance.h"

namespace Marovane::Items {

void RegisterTypes(TypeRegistry& registry) {
    registry.Add<KnownItemsList>();
    registry.Add<MonoItemDatabase>();
    registry.Add<MonoUnviewedCanvasTracker>();
    // This asset carries the authored items and builds the BetterItemDatabase from them. The
    // database is created in code through Create, and the abstract ItemDatabaseConfig cannot be
    // instantiated, so neither of them is listed.
    registry.Add<StandardItemDatabaseConfig>();

    registry.Add<InvalidItemEntry>();
    registry.Add<ItemEntry>();
    registry.Add<ItemFilterer>();
    registry.Add<LimitToPaintingSubsetItemFilter>();
    registry.Add<LimitToSubsetItemFilter>();
    registry.Add<LimitTypeItemFilter>();
    registry.Add<PaintablePaintingItemConfig>();
    registry.Add<PaintingItemEntry>();
    // The order ignores case, which puts PaintStream after PaintingItemEntry.
    registry.Add<PaintStream>();
    registry.Add<TemplatePaintingItemConfig>();
    registry.Add<TemplatesOnlyFilter>();

    registry.Add<ActorInventoryConfig>();
    registry.Add<BoundlessInventoryConfig>();
    // This and StartsWithItems are components from the actors folder, listed among the inventory
    // types they work on. ActorInventory, from the same folder, has no entry because it is a
    // namespace of plain functions.
    registry.Add<CheatGainItemForActor>();
    registry.Add<InventoryConfig>();
    registry.Add<InventoryConfigCollection>();
    registry.Add<InventoryWithDefaultItems>();
    registry.Add<IsAnyItemFilter>();
    registry.Add<MonoInventoryChangeBroadcaster>();
    registry.Add<MonoInventoryDictionary>();
    registry.Add<MonoStockpileDictionary>();
    registry.Add<StartsWithItems>();
    registry.Add<StockpileActorCollection>();
    registry.Add<StockpileConfiguration>();

    registry.Add<BrushInventoryFilter>();
    registry.Add<BrushMappingContainer>();
    registry.Add<PaletteCollection>();
    registry.Add<PaletteColors>();
    registry.Add<PaletteInventoryFilter>();

    registry.Add<GalleryDoorInventory>();
    registry.Add<ItemBasicWorldSpawner>();
    registry.Add<ItemPrefab>();
    registry.Add<PaintableCanvas>();
    registry.Add<PaintablePresentingSlotInventory>();
    registry.Add<PaintingPrefab>();
    registry.Add<PresentingSlotInventory>();
    registry.Add<SetActiveOnCanvasRotation>();
    registry.Add<WallpaperItemRendererHint>();
    registry.Add<WorldItemInstance>();
    registry.Add<WorldPaintingInstance>();
    registry.Add<WorldPaintingItemInventory>();
}

} // namespace Marovane::Items
