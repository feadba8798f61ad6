#pragma once

#include "game/contracts/activation/IActivator.h"
#include "game/menus/vroid/VRoidFSMDisplayConfig.h"
#include "game/venue/menu/DisplaySaveSlotsState.h"
#include "game/venue/settings/SettingsPages.h"

namespace Engine {
class Animator;
}

namespace Marovane::VenueFlow {

/// Runs the main menu, from the moment its scene is ready until the venue replaces that.
class MainMenuController final : public Component, public IActivateable, public IActivationCondition {
public:
    static void Describe(TypeBuilder<MainMenuController>& type);

    void Activate() override;
    void Deactivate() override { Log::Info("Deactivate Menu Controller"); }
    bool IsEligibleForActivation() override;
    bool IsEligibleForDeactivation() override { return false; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnUpdate() override;

    FSMMachinePtr CreateFSM();
    FSMStatePtr CreateMainPage();
    FSMStatePtr CreateSettings();

    Handle<Animator> logoAnim;
    Ref<SettingsDisplayConfig> settingsDisplayConfig;
    Ref<Menus::VRoidFSMDisplayConfig>
        vRoidFSMDisplayConfig; ///< Without one the settings offer no avatar screen.
    Ref<SaveSlotDisplayConfig> saveSlotDisplayConfig;
    float curtainWaitTime = 4.0f;
    float logoWaitTime = 4.0f; ///< No longer than the wait above, or the logo never comes.

    std::unique_ptr<MainMenuFSMContext> context;
    FSMMachinePtr menuFSM;
};

} // namespace Marovane::VenueFlow
