/*
 * Puts yes-or-no questions on the main page, lets one button either load or begin, and shows a
 * notice that remembers having been shown. QuestionState raises and lowers the panel and its
 * subclasses supply the two answers. The notice stands apart from the context, with its own screen
 * and a trigger given by its maker.
 */
#include "game/venue/menu/OtherTargetStates.h"

#include "engine/os/Preferences.h"
#include "framework/platform/telemetry/Telemetry.h"
#include "game/saving/SaveFile.h"

namespace Marovane::VenueFlow {

using Saving::SaveFile;

namespace {

constexpr std::string_view hasShownKey = "Wacom_OneTime_Shown";

} // namespace

void QuestionState::Enter() {
    MainPage().dataCollectionIsShowing = true;
    Listen(MainPage().onConfirmDataCollectionClick, [this] { OnConfirm(); });
    Listen(MainPage().onDeclineDataCollectionClick, [this] { OnDecline(); });
}

void QuestionState::Exit() {
    MenuState::Exit();
    MainPage().dataCollectionIsShowing = false;
}

void AcquireConsentState::OnConfirm() {
    Telemetry::GiveConsent();
}

void AcquireConsentState::OnDecline() {
    Telemetry::RevokeConsent();
}

void SwitchConfirmDeleteProgressState::OnConfirm() {
    SaveFile::DeleteSave(context.desiredSlot);
    context.wantTransitionMainToPlay.Set();
}

void SwitchPlayModesState::Enter() {
    Listen(MainPage().onPlayClick, [this] { OnPlay(); });
    Listen(MainPage().onSettingsClick, context.wantTransitionMainToSettings);
}

void SwitchPlayModesState::OnPlay() {
    if (SaveFile::GetFileMetaData(context.desiredSlot).ValueOrDefault().hasContents) {
        Log::Info("OnPlay as Load");
        context.wantTransitionMainToLoad.Set();
    } else {
        Log::Info("OnPlay as Play");
        context.wantTransitionMainToPlay.Set();
    }
}

PopupOneTimeState::PopupOneTimeState(FSMTrigger& trigger) : trigger(trigger) {
    // Added once here rather than in Enter, so entering again does not add a second listener. The
    // trigger has to outlive this state.
    ui.Data().onClosePopupOneTimeCanvas.Add(&ui, [&trigger] { trigger.Set(); });
}

bool PopupOneTimeState::HasShown() {
    return Preferences::GetInt(hasShownKey) != 0;
}

void PopupOneTimeState::Enter() {
    // A trigger still set from an earlier closing would otherwise end the notice as soon as it
    // opened.
    trigger.Consume();
    // Marked on opening, so HasShown is true even before the player closes the notice.
    Preferences::SetInt(hasShownKey, 1);
    ui.Show();
}

void PopupOneTimeState::Exit() {
    Preferences::Save();
    ui.Hide();
}

} // namespace Marovane::VenueFlow
