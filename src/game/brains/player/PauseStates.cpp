#include "game/brains/player/PauseStates.h"

#include "game/contracts/gallery/UnsettledSale.h"
#include "game/contracts/input/IPlayerInput.h"
#include "game/contracts/saving/IAutoSaver.h"
#include "game/contracts/venue/LeavingCareer.h"
#include "game/core/application/ICoroutineHost.h"
#include "game/core/fsm/StockStates.h"
#include "game/core/injection/Inject.h"
#include "game/saving/options/SettingsConfigurer.h"
#include "game/venue/Venue.h"
#include "game/venue/saving/MonoAutoSaver.h"

#include <limits>

namespace Marovane::Brains {

namespace {

/// Ends an operation that its routine was still to finish, when that routine stops early.
struct EndsWithItsRoutine {
    std::shared_ptr<Tolvex::Services::ServiceOperation<>> operation;

    ~EndsWithItsRoutine() {
        if (operation->KeepWaiting())
            operation->Fail(Tolvex::Services::ServiceResultCode::Cancelled);
    }
};

} // namespace

void PlayerCanPauseState::Enter() {
    traversalMenuUI.Data().onOpenPause.Add(this, &PlayerCanPauseState::OnOpenPause);
    Inject::Get<IPlayerInput>()->AddTogglePauseListener({this, &PlayerCanPauseState::OnTogglePause}, 0);
}

void PlayerCanPauseState::Exit() {
    Inject::Get<IPlayerInput>()->RemoveTogglePauseListener({this, &PlayerCanPauseState::OnTogglePause});
    traversalMenuUI.Data().onOpenPause.RemoveAllOf(*this);
}

bool PlayerCanPauseState::OnTogglePause(bool) {
    OnOpenPause();
    return false;
}

PauseMenuState::PauseMenuState(IActorMotor& motor, MainCharacterActorBrainData& brainData,
                               const VenueFlow::SettingsDisplayConfig* settingsDisplayConfig,
                               const Menus::VRoidFSMDisplayConfig* vRoidFSMDisplayConfig)
    : motor(motor), brainData(brainData) {
    FSMStatePtr pages = std::make_shared<EmptyFSMState>();
    if (settingsDisplayConfig)
        pages = std::make_shared<SubstateFSMState>(
            settingsDisplayConfig->CreatePagesMachine(context, VenueFlow::SettingsHost::PauseMenu));

    auto builder = FSMMachine::Build();
    if (vRoidFSMDisplayConfig)
        builder.AddState(ComposeStates(
            pages, std::make_shared<SubstateFSMState>(vRoidFSMDisplayConfig->CreateFSM(context.settingsUi))));
    else
        builder.AddState(pages);
    fsm = builder.Finish();
}

void PauseMenuState::Enter() {
    fsm->Enable();
    motor.Stop(false);
    feedHold.emplace();

    UI::PauseObjectData& pause = context.pauseUi.Data();
    pause.isShowing = true;
    context.pauseUi.Show();

    pause.onClosePauseMenuClick.Add(this, &PauseMenuState::OnClose);
    pause.onSettingsClick.Add(this, &PauseMenuState::OnSettings);
    pause.onExitGameClick.Add(this, &PauseMenuState::OnExit);
    Inject::Get<IPlayerInput>()->AddTogglePauseListener({this, &PauseMenuState::OnTogglePause}, 0);
}

void PauseMenuState::Exit() {
    CloseSettings();

    UI::PauseObjectData& pause = context.pauseUi.Data();
    pause.onClosePauseMenuClick.RemoveAllOf(*this);
    pause.onSettingsClick.RemoveAllOf(*this);
    pause.onExitGameClick.RemoveAllOf(*this);
    pause.isShowing = false;

    // Whatever was tried out and not confirmed goes, however the menu was left.
    fsm->Disable();
    Saving::SettingsConfigurer::Revert();
    Inject::Get<IPlayerInput>()->RemoveTogglePauseListener({this, &PauseMenuState::OnTogglePause});
    feedHold.reset();
}

void PauseMenuState::Destroy() {
    context.settingsUi.Dispose();
    context.pauseUi.Dispose();
    fsm->Destroy();
}

bool PauseMenuState::OnTogglePause(bool) {
    // Escape is the pause key and the Close of the credits and of the avatar screen at once: over the settings,
    // it steps back from those alone.
    UI::SettingsObjectData& settings = context.settingsUi.Data();
    if (settings.vroidMenuShowing)
        return false;
    if (settings.creditsPanelShowing) {
        OnExitCredits();
        return false;
    }

    OnClose();
    return false;
}

void PauseMenuState::OnClose() {
    // The player has chosen to leave: they are neither handed back the town nor shown the pause again while the
    // game saves and goes.
    if (!isExiting)
        brainData.isPaused = false;
}

void PauseMenuState::OnSettings() {
    if (isExiting)
        return;

    context.pauseUi.Data().isShowing = false;
    context.settingsUi.Show();

    UI::SettingsObjectData& settings = context.settingsUi.Data();
    settings.creditsPanelShowing = false;
    settings.keepingFailed = false;
    settings.onConfirmSettings.Add(this, &PauseMenuState::OnConfirmSettings);
    settings.onExitSettingsMenu.Add(this, &PauseMenuState::OnClose);
    settings.onOpenCreditsPanel.Add(this, &PauseMenuState::OnOpenCredits);
    settings.onExitCreditsPanel.Add(this, &PauseMenuState::OnExitCredits);
}

void PauseMenuState::OnConfirmSettings() {
    if (VenueFlow::KeepSettings(context.settingsUi.Data()))
        OnClose();
}

void PauseMenuState::CloseSettings() {
    UI::SettingsObjectData& settings = context.settingsUi.Data();
    settings.onConfirmSettings.RemoveAllOf(*this);
    settings.onExitSettingsMenu.RemoveAllOf(*this);
    settings.onOpenCreditsPanel.RemoveAllOf(*this);
    settings.onExitCreditsPanel.RemoveAllOf(*this);

    if (settings.isShowing)
        context.settingsUi.Hide();
}

void PauseMenuState::OnExit() {
    if (std::exchange(isExiting, true))
        return;

    // The pause key may have closed the menu in the same frame, before the button was pressed: the leaving goes on
    // from the pause all the same.
    brainData.isPaused = true;
    context.pauseUi.Data().isShowing = false;
    Inject::Get<ICoroutineHost>()->StartCoroutine(SaveAndQuit(this));
}

void PauseMenuState::OnExitFailed() {
    isExiting = false;
    context.pauseUi.Data().isShowing = brainData.isPaused;
}

Routine PauseMenuState::SaveAndQuit(Handle<PauseMenuState> state) {
    const LeavingCareer leavingCareer;
    // The leaving's own save stands for the autosave, which would put "Saving…" in the place of the reason why the
    // leaving's save failed; its countdown begins again once the leaving has ended.
    const AutosaveHold autosaves;

    // A sale that has been paid for and not yet settled holds the save back, for up to a quarter of a minute, and
    // the player can neither walk nor have the pause back meanwhile: the note says from the first what the game
    // is waiting to do, and stays for as long as the leaving waits, however long the sale and then the save take.
    // A leaving cut short ends its note with it.
    const auto leaving = std::make_shared<Tolvex::Services::ServiceOperation<>>();
    const EndsWithItsRoutine endsTheNote{leaving};
    VenueFlow::ShowSavingFeedback(leaving, std::numeric_limits<float>::infinity());
    while (UnsettledSale::IsAny())
        co_await NextFrame();

    const auto save = VenueFlow::Venue::SaveGame();
    co_await save;
    if (save->Result().IsValid())
        leaving->Finish();
    else
        leaving->Fail(save->Result().ResultCode());

    if (save->Result().IsValid())
        co_await VenueFlow::Venue::QuitToMenu();
    else
        Log::Error("Failed To SaveGame before QuitToMenu");

    if (state)
        state->OnExitFailed();
}

} // namespace Marovane::Brains
