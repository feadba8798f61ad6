/*
 * Adapts the interface to the way the player controls it and to values from the flow. Two updaters
 * compare the input mode with a remembered flag each frame and act only when it has changed: one
 * clears or restores the selection, the other swaps an animator's controller. The remaining
 * components copy flow values into navigation settings, hotkeys and an animator parameter.
 */
#include "game/widgets/navigation/NavigationModes.h"

#include "engine/animation/Animator.h"
#include "engine/ui/events/EventSystem.h"
#include "game/widgets/hotkeys/ButtonHotkeys.h"
#include "game/widgets/hotkeys/GridHotkeys.h"
#include "game/widgets/navigation/AutoSelect.h"
#include "game/widgets/navigation/Selection.h"

namespace Marovane::UI {

void SpotlightInputModeUpdater::OnUpdate() {
    const ActuationScheme scheme = actuation->Current();
    // gyroActivated remembers that the pointer's setup is in force. The scheme is tested before
    // the exchange, so the flag changes only under a matching scheme. Under a scheme other than
    // these two it keeps its value, and going from the gamepad to such a scheme and back does
    // nothing.
    if (scheme == ActuationScheme::PointClick && !std::exchange(gyroActivated, true)) {
        Log::Info("disabling the navigation mode");
        spotlight->ClearList();
        Selection::Set(nullptr);
    } else if (scheme == ActuationScheme::Gamepad && std::exchange(gyroActivated, false)) {
        Log::Info("resetting the navigation mode");

        // The gamepad steers the selection now, which shows it, and the spotlight finds it.
        if (EventSystem* events = EventSystem::Current())
            events->SetSteeredByKeys(true);

        // The candidate comes from the component on this same object. Without it, or with none of
        // its controls eligible, nothing is selected here, and a selection that already exists is
        // kept.
        const auto* autoSelector = Owner().GetComponent<AutoSelectFlowComponent>();
        Selectable* control = autoSelector ? autoSelector->GetSelectableToSelect() : nullptr;
        if (control && !Selection::Current())
            control->Select();
    }
}

void SwitchInputModeSwapAnimator::OnUpdate() {
    // The exchange stores the new mode and yields the old one, so the animator is looked up and
    // given a controller only when the two differ.
    if (std::exchange(hasPointerController, navmode->IsPointing()) != navmode->IsPointing())
        Owner().RequireComponent<Animator>().SetController(hasPointerController ? pcController
                                                                                : switchController);
}

void SwitchInputModeSwapAnimator::Describe(TypeBuilder<SwitchInputModeSwapAnimator>& type) {
    // OnUpdate reads navmode every frame without a test, and either controller may be the one it
    // sets, so all three are required.
    type.Field("navmode", &SwitchInputModeSwapAnimator::navmode).Required();
    type.Field("switchController", &SwitchInputModeSwapAnimator::switchController).Required();
    type.Field("pcController", &SwitchInputModeSwapAnimator::pcController).Required();
}

void SetNavigationModeActiveFlowComponent::OnChanged() {
    // A value of true gives on, and with inverted set it gives off; false then gives on.
    const bool isOn = GetData<bool>(boolean) != inverted;
    buttonNavi.mode = isOn ? enabledNavi : disabledNavi;

    // Of several hotkeys, the last is the one that is switched.
    InvokeButtonInputAction* buttonHotkey = nullptr;
    InvokeDPadColorSelectionInputAction* colorHotkey = nullptr;
    // The list is the one set in the children field, and entries that are null are skipped.
    // Without useChildren the owner alone is handled.
    for (const auto& object : useChildren ? children : std::vector<Handle<GameObject>>{&Owner()}) {
        if (!object)
            continue;

        // The whole navigation is copied and not just its mode, so any links the control had give
        // way to those in buttonNavi.
        if (auto* control = object->GetComponent<Selectable>(); control && affectNavigation)
            control->navigation = buttonNavi;
        if (auto* hotkey = object->GetComponent<InvokeButtonInputAction>())
            buttonHotkey = hotkey;
        if (auto* hotkey = object->GetComponent<InvokeDPadColorSelectionInputAction>())
            colorHotkey = hotkey;
    }

    // With button hotkeys on the second and the fourth object, the fourth's is switched and the
    // second's keeps its state.
    if (buttonHotkey && affectButtonInvokes)
        buttonHotkey->active = isOn;
    if (colorHotkey && affectDPadInvokes)
        colorHotkey->active = isOn;
}

void SetNavigationModeActiveFlowComponent::Describe(TypeBuilder<SetNavigationModeActiveFlowComponent>& type) {
    using Self = SetNavigationModeActiveFlowComponent;
    type.Base<FlowComponent>();
    type.Field("boolean", &Self::boolean);
    type.Field("inverted", &Self::inverted);
    type.Field("useChildren", &Self::useChildren);
    type.Field("children", &Self::children);
    type.Field("affectNavigation", &Self::affectNavigation);
    type.Field("affectButtonInvokes", &Self::affectButtonInvokes);
    type.Field("affectDPadInvokes", &Self::affectDPadInvokes);
    type.Field("enabledNavi", &Self::enabledNavi);
    type.Field("disabledNavi", &Self::disabledNavi);
    type.Field("buttonNavi", &Self::buttonNavi);
}

void ConditionalHotkeyFlowComponent::OnChanged() {
    const bool isOn = GetData<bool>(condition);
    // Script and visuals are each optional. Both follow the same condition, so that what the
    // player sees agrees with whether the hotkey is enabled.
    if (hotkeyScript)
        hotkeyScript->SetEnabled(isOn);
    if (hotkeyVisuals)
        hotkeyVisuals->SetActive(isOn);
}

void ConditionalHotkeyFlowComponent::Describe(TypeBuilder<ConditionalHotkeyFlowComponent>& type) {
    type.Base<FlowComponent>();
    type.Field("condition", &ConditionalHotkeyFlowComponent::condition);
    type.Field("hotkeyScript", &ConditionalHotkeyFlowComponent::hotkeyScript);
    type.Field("hotkeyVisuals", &ConditionalHotkeyFlowComponent::hotkeyVisuals);
}

void OrientAnimatorToMobileOrientationFlowComponent::OnFlowUpdate() {
    // Written at each flow update, whether or not the value has changed. The name has to match a
    // parameter of the animator's controller, so renaming it in one place breaks the link.
    Owner().RequireComponent<Animator>().SetBool("portraitMode", GetData<bool>(inMinimizedModeField));
}

void OrientAnimatorToMobileOrientationFlowComponent::Describe(
    TypeBuilder<OrientAnimatorToMobileOrientationFlowComponent>& type) {
    type.Base<FlowComponent>();
    type.Field("inMinimizedModeField", &OrientAnimatorToMobileOrientationFlowComponent::inMinimizedModeField);
}

} // namespace Marovane::UI
