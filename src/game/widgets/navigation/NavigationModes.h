#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/ui/controls/Selectable.h"
#include "framework/flow/FlowComponent.h"
#include "game/contracts/input/IActuationSelector.h"
#include "game/contracts/ui/IUISpotlight.h"
#include "game/core/injection/Inject.h"

// What changes with the state of a screen, or with the way in which it is being worked.

namespace Marovane::UI {

/// Drops the selection and the spotlight when the player takes to pointing, and selects again for the
/// gamepad, which then steers the selection and so shows it.
class SpotlightInputModeUpdater final : public Component {
public:
    bool IsPointing() const { return gyroActivated; }

private:
    void OnUpdate() override;

    InjectReference<IActuationSelector> actuation;
    InjectReference<IUISpotlight> spotlight;
    bool gyroActivated = false;
};

/// Gives its animator one controller for pointing and another for the gamepad.
class SwitchInputModeSwapAnimator final : public Component {
public:
    static void Describe(TypeBuilder<SwitchInputModeSwapAnimator>& type);

private:
    void OnUpdate() override;

    Handle<SpotlightInputModeUpdater> navmode;
    Ref<AnimatorController> switchController;
    Ref<AnimatorController> pcController;

    bool hasPointerController = false;
};

/// Switches the navigation of some controls, and their hotkeys, on and off by a flag.
class SetNavigationModeActiveFlowComponent final : public FlowComponent {
public:
    static void Describe(TypeBuilder<SetNavigationModeActiveFlowComponent>& type);

private:
    void OnChanged() override;

    SerializedFlowField boolean;
    bool inverted = false;
    bool useChildren = false; ///< Works on `children` in place of its own object.
    std::vector<Handle<GameObject>> children;
    bool affectNavigation = true;
    bool affectButtonInvokes = false;
    bool affectDPadInvokes = false;
    NavigationMode enabledNavi = NavigationMode::Automatic;
    NavigationMode disabledNavi = NavigationMode::None;
    NavigationSettings buttonNavi;
};

/// Enables a hotkey, and shows its hint, while a flag is set.
class ConditionalHotkeyFlowComponent final : public FlowComponent {
public:
    static void Describe(TypeBuilder<ConditionalHotkeyFlowComponent>& type);

private:
    void OnChanged() override;

    SerializedFlowField condition;
    Handle<Component> hotkeyScript; ///< Name it with its type: "Close:InvokeButtonInputAction".
    Handle<GameObject> hotkeyVisuals;
};

/// Passes a flag to its animator as "portraitMode".
class OrientAnimatorToMobileOrientationFlowComponent final : public FlowComponent {
public:
    static void Describe(TypeBuilder<OrientAnimatorToMobileOrientationFlowComponent>& type);

private:
    void OnFlowUpdate() override;

    SerializedFlowField inMinimizedModeField;
};

} // namespace Marovane::UI
