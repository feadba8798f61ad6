/*
 * Carries out the menu's steps, from the wait for the curtains to handing the venue a slot to
 * begin or load. The states that listen to a screen set up its flags and listeners in Enter, and
 * mostly leave by setting a trigger in the context. The choice of avatar travels through the
 * stored global record instead: SelectAvatar writes it and MainMenuPlayState reads it back, so it
 * has to be stored before play is entered.
 */
#include "game/venue/menu/MainMenuStates.h"

#include "engine/animation/Animator.h"
#include "engine/os/Application.h"
#include "game/saving/SaveFile.h"
#include "game/saving/options/ApplyActions.h"
#include "game/saving/options/OptionsFileReading.h"
#include "game/saving/options/PlayerOptions.h"
#include "game/venue/Venue.h"
#include "game/venue/settings/SettingsPages.h"

namespace Marovane::VenueFlow {

using namespace Saving;

namespace {

void ShowLogo(const Handle<Animator>& logo, bool isShowing) {
    if (logo)
        logo->SetBool("isShowing", isShowing);
}

} // namespace

bool IsGuestUnlocked() {
    return SaveFile::GetGlobalData().ValueOrDefault().isHalvoUnlocked;
}

void SelectAvatar(AvatarSelectionId avatar) {
    const auto stored = SaveFile::GetGlobalData();
    // Without a readable record there is nothing to change, and storing a default one would lose
    // whatever the record held.
    if (!stored.IsValid())
        return;

    // The whole record is copied and stored again, so that its other fields keep their values.
    SaveFileGlobalData record = stored.Data();
    record.avatarSelection = avatar;
    SaveFile::StoreGlobalData(record);
}

void WaitForCurtainsFSMState::Update(float) {
    if (timer.Elapsed() >= menuWaitTime)
        context.wantTransitionCurtainsToMain.Set();
    // Tested even when the menu's wait is over in the same update. With both waits at 4 seconds,
    // the first update at or past 4 sets the trigger and still shows the logo.
    if (timer.Elapsed() >= logoWaitTime)
        ShowLogo(logo, true);
}

void MainMenuFSMState::Enter() {
    UI::MainMenuObjectData& page = MainPage();
    page.canContinueGame = true;
    ShowSetback();

    Listen(page.onPlayClick, context.wantTransitionMainToLoad);
    Listen(page.onContinueClick, context.wantTransitionMainToContinue);
    Listen(page.onSettingsClick, context.wantTransitionMainToSettings);
    Listen(page.onExitGameClick, context.wantTransitionMainToQuit);
    Listen(page.onOpenCredits, context.wantCreditsOpen);
    Listen(page.onCloseCredits, context.wantCreditsClose);
}

void MainMenuFSMState::Update(float) {
    ShowSetback();
}

void MainMenuFSMState::Exit() {
    MenuState::Exit();

    // The player has seen the title that told them of their options file, and is not told again.
    UI::MainMenuObjectData& page = MainPage();
    // The flag is true only if the note was on show at the last check. If a setback took its
    // place, the flag is false and the note is kept for another visit.
    if (std::exchange(page.isOptionsFileUnread, false))
        OptionsFileReading::MarkToBeTold(false);
}

/// Also while the menu is open, since a failure may come after it opened.
void MainMenuFSMState::ShowSetback() {
    UI::MainMenuObjectData& page = MainPage();
    page.hasLoadFailed = Venue::LastSetback() == Setback::CareerNotEntered;
    page.hasChangeFailed = Venue::LastSetback() == Setback::ChangeFailed;
    // At most one of the three flags is set, and a setback outranks the options file. After
    // ChangeFailed with an unread file, hasChangeFailed is true and this stays false.
    page.isOptionsFileUnread =
        OptionsFileReading::IsToBeTold() && !page.hasLoadFailed && !page.hasChangeFailed;
}

void MainMenuQuitState::Enter() {
    Application::Quit();
}

void MainMenuPlayState::Enter() {
    Log::Info("Play!");

    NewGameParameters parameters;
    // If the record cannot be read, the new game still begins, with default parameters.
    if (const auto stored = SaveFile::GetGlobalData(); stored.IsValid()) {
        SaveFile::StoreGlobalData(stored.Data());
        parameters = {stored.Data().avatarSelection, stored.Data().avatarSelectionMetadata};
    }
    Venue::NewGame(context.desiredSlot, parameters);
}

void MainMenuLoadState::Enter() {
    Log::Info("Load Game?");
    Venue::LoadGame(context.desiredSlot);
}

void DisplaySettingsFSMState::Enter() {
    UI::SettingsObjectData& screen = context.settingsUi.Data();
    // The screen's data lives in the context and outlasts this state, so what an earlier visit
    // left is cleared before the screen shows.
    screen.creditsPanelShowing = false;
    screen.keepingFailed = false;
    context.settingsUi.Show();
    ShowLogo(logo, false);

    Listen(screen.onConfirmSettings, [this] { Confirm(); });
    Listen(screen.onExitSettingsMenu, [this] { Cancel(); });
    Listen(screen.onOpenCreditsPanel, [&screen] { screen.creditsPanelShowing = true; });
    Listen(screen.onExitCreditsPanel, [&screen] { screen.creditsPanelShowing = false; });
}

void DisplaySettingsFSMState::Exit() {
    MenuState::Exit();
    ShowLogo(logo, true);
    context.settingsUi.Hide();
}

void DisplaySettingsFSMState::Confirm() {
    // When the settings are not kept, no trigger is set and the screen stays open for another try
    // or a cancel.
    if (!KeepSettings(context.settingsUi.Data()))
        return;

    // The language has no preview, so it is applied here whatever the authored actions are.
    const auto language = std::make_shared<LanguageApplyAction>();
    language->Init(PlayerOptions::Language().Key());
    SettingsConfigurer::RunAppliers({language});

    context.wantTransitionSettingsToMain.Set();
}

void DisplaySettingsFSMState::Cancel() {
    SettingsConfigurer::Revert();
    context.wantTransitionSettingsToMain.Set();
}

void MainMenuSelectCharacterState::Enter() {
    Listen(MainPage().onConfirmHalvoStart, [this] { Choose(guest); });
    Listen(MainPage().onDeclineHalvoStart, [this] { Choose(usual); });

    // With the guest locked there is nothing to ask, so the trigger is set at once and the stored
    // avatar stays as it was.
    if (IsGuestUnlocked())
        MainPage().halvoConfirmIsShowing = true;
    else
        context.wantTransitionSelectionToPlay.Set();
}

void MainMenuSelectCharacterState::Exit() {
    MenuState::Exit();
    MainPage().halvoConfirmIsShowing = false;
}

void MainMenuSelectCharacterState::Choose(AvatarSelectionId avatar) {
    // Stored before the trigger is set, so that whoever acts on the trigger finds the new choice
    // in the record.
    SelectAvatar(avatar);
    context.wantTransitionSelectionToPlay.Set();
}

} // namespace Marovane::VenueFlow
