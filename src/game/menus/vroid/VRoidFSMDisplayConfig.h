#pragma once

#include "game/actors/avatars/AvatarSelection.h"
#include "game/core/fsm/FSMMachine.h"
#include "game/screens/menu/SettingsUI.h"

namespace Marovane::Menus {

/// The avatar screen behind a button of the settings, where the player chooses one of their own models.
struct VRoidFSMDisplayConfig : Asset {
    Ref<Actors::AvatarSelection> vroidAvatarSelection; ///< Stands for any model of the player's own.
    Ref<Actors::AvatarSelection> resetAvatarSelection; ///< Worn when the player clears that choice.
    bool debugMode = false;                            ///< Logs the changes of state.

    static void Describe(TypeBuilder<VRoidFSMDisplayConfig>& type);

    /// A machine for the owner of the settings screen to run while that screen is up: it restarts with the
    /// screen closed on each enable. Without the model service it only hides the button.
    FSMMachinePtr CreateFSM(UI::SettingsUI& settingsUI) const;
};

} // namespace Marovane::Menus
