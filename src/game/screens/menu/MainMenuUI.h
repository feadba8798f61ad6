/*
 * Carries the state of the main menu and of three panels that belong to it: the credits, the
 * question about data collection and the Halvo confirmation. Each panel has its own flag and its
 * own events, and nothing here keeps two of the flags from being set at once.
 */
#pragma once

#include "framework/services/localization/LocalizedString.h"
#include "game/screens/InstantiatableUI.h"

namespace Marovane::UI {

struct MainMenuObjectData : FlowObject {
    bool FLOW_FIELD(isShowing);
    bool FLOW_FIELD(canContinueGame);
    bool FLOW_FIELD(hasLoadFailed);
    bool FLOW_FIELD(hasChangeFailed);
    /// The player's options file could not be read, so the defaults stand.
    bool FLOW_FIELD(isOptionsFileUnread);
    // A request and not a plain bool, so a reader has to allow for an answer that has not come
    // yet.
    DataFetchRequest<bool> FLOW_FIELD(isSaveGameValid);
    LocalizedString FLOW_FIELD(playButtonText);
    bool FLOW_FIELD(showVRoidButton);
    Event<> FLOW_FIELD(onContinueClick);
    Event<> FLOW_FIELD(onPlayClick);
    Event<> FLOW_FIELD(onSettingsClick);
    Event<> FLOW_FIELD(onExitGameClick);

    bool FLOW_FIELD(showCreditsPanel);
    Event<> FLOW_FIELD(onOpenCredits);
    Event<> FLOW_FIELD(onCloseCredits);

    bool FLOW_FIELD(dataCollectionIsShowing);
    Event<> FLOW_FIELD(onConfirmDataCollectionClick);
    Event<> FLOW_FIELD(onDeclineDataCollectionClick);

    bool FLOW_FIELD(halvoConfirmIsShowing);
    Event<> FLOW_FIELD(onConfirmHalvoStart);
    Event<> FLOW_FIELD(onDeclineHalvoStart);
};

class MainMenuCanvas final : public InstantiatableCanvas<MainMenuObjectData> {
public:
    // The delay of this screen is set here on the canvas, while `MainMenuUI` names none in its
    // options. `ListSavesUI` passes its 4.0 through the options instead.
    MainMenuCanvas() { disableDelay = 4.0f; }
};

class MainMenuUI final : public InstantiatableUI<MainMenuCanvas> {
public:
    MainMenuUI()
        : InstantiatableUI(CachableAssets::MainMenuCanvas, {.hiding = Hiding::Delayed, .isAnchored = true}) {}
};

} // namespace Marovane::UI
