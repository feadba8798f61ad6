#pragma once

#include "game/screens/InstantiatableUI.h"
#include "game/screens/records/SettingsData.h"

namespace Marovane::UI {

/// Why a Keep failed, in the order of the screen's notes.
enum class KeepFailure { NotSaved, FileUnread, FolderClosed, DiskFull, FileHeld };

struct SettingsObjectData : FlowObject {
    bool FLOW_FIELD(isShowing);
    Event<> FLOW_FIELD(onConfirmSettings);
    bool FLOW_FIELD(keepingFailed); ///< The last Keep could not write the options, so the screen stayed open.
    int FLOW_FIELD(keepingFailure); ///< Why, as a KeepFailure: the note that the screen shows.
    Event<> FLOW_FIELD(onExitSettingsMenu);

    std::vector<SettingsPageData> FLOW_FIELD(settingsPageOptions);
    int FLOW_FIELD(currentSettingsPage);
    Event<int> FLOW_FIELD(onSettingsPageChanged);
    Stringable FLOW_FIELD(currentCategoryTitle);
    std::vector<SettingsData> FLOW_FIELD(settingsFields);

    bool FLOW_FIELD(creditsPanelShowing);
    Event<> FLOW_FIELD(onOpenCreditsPanel);
    Event<> FLOW_FIELD(onExitCreditsPanel);

    bool FLOW_FIELD(showVRoidButton);
    Event<> FLOW_FIELD(onOpenVRoidMenu);
    /// The avatar screen lies over these settings, and its Close takes the keys.
    bool vroidMenuShowing = false;
};

class SettingsCanvas final : public InstantiatableCanvas<SettingsObjectData> {};

class SettingsUI final : public InstantiatableUI<SettingsCanvas> {
public:
    SettingsUI()
        : InstantiatableUI(CachableAssets::SettingsCanvas,
                           {.hiding = Hiding::Delayed, .delay = 2.0f, .isAnchored = true}) {}
};

} // namespace Marovane::UI
