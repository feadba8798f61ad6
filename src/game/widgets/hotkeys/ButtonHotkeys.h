#pragma once

#include "framework/flow/FlowComponent.h"
#include "game/contracts/input/IActuationSelector.h"
#include "game/contracts/input/IPlayerInput.h"
#include "game/input/hotkeys/HotkeyActions.h"
#include "game/input/hotkeys/InputActionCallback.h"

// Keys and gamepad buttons that do what a click would.

namespace Marovane::UI {

/// Presses the control on its object.
class InvokeButtonInputAction final : public InputManagement::ButtonAction {
public:
    bool active = true;
    bool questSet = false; ///< Set by each press with `affectQuestStateChanger`; whoever reads it clears it.

    static void Describe(TypeBuilder<InvokeButtonInputAction>& type);

private:
    void OnUpdate() override;
    void OnAction() override;
    bool IsPointing() const { return actuation->Current() == ActuationScheme::PointClick; }

    bool toggle = false; ///< Flips a toggle without selecting it.
    bool disableInPointNClickMode = false;
    bool affectQuestStateChanger = false;
    Handle<GameObject> buttonIndicator; ///< The hint, which is hidden while the player points.

    InjectReference<IActuationSelector> actuation;
    bool indicatorEnabled = false;
};

/// Presses the control on its object when the player goes back: Escape in a window, or a phone's back button.
/// It hears the pause key and not the cancel hotkey, which a gamepad's south button gives as well, so that where
/// the gamepad has its own use for that button a press of it does not go back. Of those enabled, the one of the
/// lowest priority takes the press, and the others behind it do not hear it: a question that lies over a screen
/// is answered before the screen itself is left.
class InvokeButtonOnBack final : public Component {
public:
    static void Describe(TypeBuilder<InvokeButtonOnBack>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    bool OnBack(bool isContextMode);

    int priority = 0; ///< Lower runs earlier.

    InjectReference<IPlayerInput> playerInput;
};

/// Turns to the next or the previous page. Each child of its object is one page's tab.
class PageHotkeySwapFlowComponent final : public FlowComponent {
public:
    static void Describe(TypeBuilder<PageHotkeySwapFlowComponent>& type);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFlowUpdate() override;
    void Turn(int pages);

    SerializedFlowField pageField;
    InputManagement::InputActionCallback previous;
    InputManagement::InputActionCallback next;

    std::optional<int> pendingPage;
};

/// Makes moving the selection onto a toggle switch it too.
class ToggleButtonSelectOnNavigation final : public Component {
    void OnUpdate() override;
    void OnDisable() override;

    bool wasSelected = false;
};

} // namespace Marovane::UI
