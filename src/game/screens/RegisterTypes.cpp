#include "game/screens/RegisterTypes.h"

#include "game/screens/EmotionStylingConfig.h"
#include "game/screens/MonoScreenspaceUIAnchorer.h"
#include "game/screens/items/InventoryUI.h"
#include "game/screens/notices/FixedScreens.h"
#include "game/screens/notices/MigrationFailureUI.h"
#include "game/screens/notices/RelocationPromptUI.h"

namespace Marovane::UI {

void RegisterScreenTypes(TypeRegistry& registry) {
    registry.Add<EmotionStyle>();
    registry.Add<EmotionStylingConfig>();
    registry.Add<InventoryCanvas>();
    registry.Add<MonoScreenspaceUIAnchorer>();

    // The canvases, by the alphabet.
    registry.Add<DialogueWindowMobileCanvas>();
    registry.Add<ItemPickupCanvas>();
    registry.Add<LoadingCanvas>();
    registry.Add<LocalizationBackupCanvas>();
    registry.Add<MigrationFailureCanvas>();
    registry.Add<MobilerotatetestCanvas>();
    registry.Add<RelocationPromptCanvas>();
    registry.Add<UnrecoverableErrorCanvas>();
}

} // namespace Marovane::UI
