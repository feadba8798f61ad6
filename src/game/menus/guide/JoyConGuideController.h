#pragma once

#include "game/contracts/activation/IActivator.h"
#include "game/screens/notices/JoyConGuideUI.h"

#include <optional>

namespace Marovane::Menus {

/// Fades a guide to detachable controllers in and out. Authored events drive it; no code does.
class JoyConGuideController final : public Component, public IActivateable, public IActivationCondition {
public:
    static void Describe(TypeBuilder<JoyConGuideController>& type);

    void OnGameStart();
    void DetachedJoyCons();
    void ReattachedJoyCons() { detachedJoyCons = false; }
    void RecommendJoyConCalibration();
    void OnDismiss() { isShowing = false; }
    void DisableParent() { isShowing = false; }
    void EnableParent() { isShowing = true; }

    /// Opens the guide after a while, if the tutorial's scene is loaded by then.
    Routine ShowJoyConGuidePopup();

    bool IsEligibleForActivation() override;
    bool IsEligibleForDeactivation() override { return false; }
    void Activate() override { SetEnabled(true); }
    void Deactivate() override { SetEnabled(false); }

private:
    void OnCreate() override;
    void OnEnable() override { Screen(); }
    void OnUpdate() override;
    void OnDestroy() override { ui.reset(); }

    /// Made at its first use, since an event may come before the activation.
    UI::JoyConGuideUI& Screen();
    UI::JoyConGuideObjectData& ShowWithoutPanels();

    std::optional<UI::JoyConGuideUI> ui;
    bool isShowing = false;
    bool detachedJoyCons = false;
};

} // namespace Marovane::Menus
