/*
 * Enters eight input types in the registry it is given, one Add for each.
 */
#include "game/input/RegisterTypes.h"

#include "game/input/ActuationSelector.h"
#include "game/input/MonoInputUpdater.h"
#include "game/input/cursor/ScreenCursorModule.h"
#include "game/input/devices/UseWintabSettingsApplyAction.h"
#include "game/input/polled/InputBlockingRaycaster.h"
#include "game/input/polled/StandaloneHotkeyInput.h"
#include "game/input/polled/StandalonePaintingInput.h"
#include "game/input/polled/StandalonePlayerInput.h"

namespace Marovane::InputManagement {

void RegisterTypes(TypeRegistry& registry) {
    registry.Add<ActuationSelector>();
    registry.Add<InputBlockingRaycaster>();
    // ActuationSelector requires an IInputUpdater on its owner when it is created, and this type
    // implements that interface.
    registry.Add<MonoInputUpdater>();
    registry.Add<ScreenCursorModule>();
    registry.Add<StandaloneHotkeyInput>();
    registry.Add<StandalonePaintingInput>();
    registry.Add<StandalonePlayerInput>();
    registry.Add<UseWintabSettingsApplyAction>();
}

} // namespace Marovane::InputManagement
