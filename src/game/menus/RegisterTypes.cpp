#include "game/menus/RegisterTypes.h"

#include "engine/scene/data/TypeRegistry.h"
#include "game/menus/chooser/SpeakerInventorySelectItem.h"

namespace Marovane::Menus {

void RegisterTypes(TypeRegistry& registry) {
    registry.Add<InventoryDialogConfig>();
    registry.Add<UVS::SpeakerInventorySelectItem>();
}

} // namespace Marovane::Menus
