#pragma once

#include "game/brains/player/MainCharacterActorBrainData.h"
#include "game/contracts/actors/IActorMotor.h"
#include "game/core/fsm/FSMMachine.h"
#include "game/menus/vroid/VRoidFSMDisplayConfig.h"
#include "game/screens/gallery/FeedScreens.h"
#include "game/screens/walking/PauseUI.h"
#include "game/screens/walking/TraversalMenuUI.h"
#include "game/venue/settings/SettingsPages.h"

namespace Marovane::Brains {

/// Listens for the pause button and the pause key, while the player is free.
class PlayerCanPauseState final : public IFSMState, public Trackable {
public:
    PlayerCanPauseState(MainCharacterActorBrainData& brainData, UI::TraversalMenuUI& traversalMenuUI)
        : brainData(brainData), traversalMenuUI(traversalMenuUI) {}

    void Enter() override;
    void Exit() override;
    void Destroy() override { pauseOpenUi.Hide(); }

private:
    void OnOpenPause() { brainData.isPaused = true; }
    bool OnTogglePause(bool isContextMode);

    MainCharacterActorBrainData& brainData;
    UI::TraversalMenuUI& traversalMenuUI;
    UI::PauseOpenUI pauseOpenUi; ///< Stays hidden: the player taps the traversal menu's pause button.
};

class PauseMenuFSMContext final : public VenueFlow::ISettingsPageContext {
public:
    UI::SettingsUI& SettingsUI() override { return settingsUi; }

    UI::PauseUI pauseUi;
    UI::SettingsUI settingsUi;
};

/// The pause menu and the settings behind it. Leaving the settings, either way, closes both. Game time goes on,
/// but the bids' cards wait under the pause with their clocks stopped.
/// Once the player chooses to save and leave, the pause holds until the game has left, or the save has failed.
class PauseMenuState final : public IFSMState, public Trackable {
public:
    /// Without a `settingsDisplayConfig` the settings have no pages, and without a `vRoidFSMDisplayConfig` they
    /// offer no avatar screen.
    PauseMenuState(IActorMotor& motor, MainCharacterActorBrainData& brainData,
                   const VenueFlow::SettingsDisplayConfig* settingsDisplayConfig,
                   const Menus::VRoidFSMDisplayConfig* vRoidFSMDisplayConfig);

    void Enter() override;
    void Update(float delta) override { fsm->Update(delta); }
    void Exit() override;
    void Destroy() override;

private:
    void OnClose();
    bool OnTogglePause(bool isContextMode);
    void OnSettings();
    void OnConfirmSettings();
    void OnOpenCredits() { context.settingsUi.Data().creditsPanelShowing = true; }
    void OnExitCredits() { context.settingsUi.Data().creditsPanelShowing = false; }
    void CloseSettings();

    void OnExit();
    void OnExitFailed();

    /// Runs on the shared host, and so outlives the state when the quit succeeds.
    static Routine SaveAndQuit(Handle<PauseMenuState> state);

    IActorMotor& motor;
    MainCharacterActorBrainData& brainData;
    PauseMenuFSMContext context;
    FSMMachinePtr fsm;                    ///< The pages of the settings.
    std::optional<UI::FeedHold> feedHold; ///< While the menu is open.
    bool isExiting = false;
};

} // namespace Marovane::Brains
