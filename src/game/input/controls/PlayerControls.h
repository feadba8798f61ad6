#pragma once

#include "engine/input/actions/InputActionAsset.h"
#include "game/input/controls/ControlMaps.h"

namespace Marovane::InputManagement {

/// One user's own copy of the "Controls" asset, with typed access to it. Its maps start disabled, and
/// enabling one leaves every other copy as it is.
class PlayerControls {
public:
    PlayerControls();

    /// The id that an action has in every copy, found by its id or as "Map/Action".
    static std::optional<ActionId> FindActionId(std::string_view nameOrId);

    void Enable() { asset.Enable(); }
    void Disable() { asset.Disable(); }

    const ControlScheme& KeyboardMouseScheme() const { return asset.GetControlScheme("Keyboard & Mouse"); }
    const ControlScheme& MobileScheme() const { return asset.GetControlScheme("Mobile"); }
    const ControlScheme& PenScheme() const { return asset.GetControlScheme("Pen"); }
    const ControlScheme& WintabScheme() const { return asset.GetControlScheme("Wintab"); }
    const ControlScheme& SwitchScheme() const { return asset.GetControlScheme("Switch"); }
    const ControlScheme& XboxScheme() const { return asset.GetControlScheme("Xbox"); }

    InputActionAsset asset;
    PlayerActions Player{asset.GetMap("Player")};
    UIActions UI{asset.GetMap("UI")};
    PaintingActions Painting{asset.GetMap("Painting")};
    HotkeysActions Hotkeys{asset.GetMap("Hotkeys")};
    ParentalGateActions ParentalGate{asset.GetMap("ParentalGate")};
};

} // namespace Marovane::InputManagement
