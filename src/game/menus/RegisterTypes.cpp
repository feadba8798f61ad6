/*
 * Adds the menu types to the registry it is handed, with one Add call for each type. They span the
 * item chooser, the shop, transfer and history menus, the studio editor, the parental gate and the
 * controller guide. The function keeps no state of its own, so what it does rests wholly on the
 * registry passed in.
 */
#include "game/menus/RegisterTypes.h"

#include "engine/scene/data/TypeRegistry.h"
#include "framework/platform/gallery/DiskGalleryServiceModule.h"
#include "game/menus/MonoMenuRunner.h"
#include "game/menus/SteamDeckInputFieldAdapter.h"
#include "game/menus/chooser/SpeakerInventorySelectItem.h"
#include "game/menus/gate/ParentalGateCanvas.h"
#include "game/menus/gate/ParentalGateController.h"
#include "game/menus/guide/JoyConGuideController.h"
#include "game/menus/studio/Furnishings.h"
#include "game/menus/studio/MonoColorMixer.h"
#include "game/menus/studio/StudioProps.h"
#include "game/menus/studio/TrashCanInventoryManager.h"
#include "game/menus/vroid/VRoidFSMDisplayConfig.h"

namespace Marovane::Menus {

void RegisterTypes(TypeRegistry& registry) {
    // This type has no include of its own here. Its declaration arrives through
    // SpeakerInventorySelectItem.h, whose class holds one as a field.
    registry.Add<InventoryDialogConfig>();
    registry.Add<UVS::SpeakerInventorySelectItem>();
    registry.Add<MonoMenuRunner>();

    registry.Add<ShopMenuMode>();
    registry.Add<ShopMenuModes>();

    registry.Add<InventoryTransferMenuMode>();
    registry.Add<InventoryTransferMenuModes>();
    registry.Add<TransferItemsMenuPostAction>();

    registry.Add<DiskGalleryServiceModule>();
    registry.Add<HistoryMenuMode>();
    registry.Add<HistoryMenuModes>();
    registry.Add<PreviewRenderer>();

    registry.Add<DisableGraphicsOnHalvoMode>();
    registry.Add<ItemRecipes>();
    registry.Add<MonoColorMixer>();
    registry.Add<MonoStudioOpenClose>();
    registry.Add<StudioEditFlooringPage>();
    registry.Add<StudioEditMenuMode>();
    registry.Add<StudioEditMenuModes>();
    registry.Add<StudioEditWallpapersPage>();
    registry.Add<StudioInventoryFlooring>();
    registry.Add<StudioInventoryFurnitureArrangement>();
    registry.Add<StudioInventoryWallpaper>();
    registry.Add<TrashCanInventoryManager>();

    // The next six types belong together: ParentalGateController points to a ParentalGateCanvas,
    // whose fields refer to the other four. Those four are declared in ParentalGatePieces.h, which
    // arrives through ParentalGateCanvas.h.
    registry.Add<CanvasHelper>();
    registry.Add<ParentalGateCanvas>();
    registry.Add<ParentalGateCharacterView>();
    registry.Add<ParentalGateController>();
    registry.Add<ParentalGateDraggableItem>();
    registry.Add<SpriteNamePair>();
    registry.Add<JoyConGuideController>();
    registry.Add<SteamDeckInputFieldAdapter>();
    registry.Add<VRoidFSMDisplayConfig>();
}

} // namespace Marovane::Menus
