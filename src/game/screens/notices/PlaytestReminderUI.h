/*
 * Shows a reminder with nothing to fill in; its one field is the event by which the player's wish
 * to continue reaches the owner.
 */
#pragma once

#include "game/screens/InstantiatableUI.h"

namespace Marovane::UI {

struct PlaytestReminderObjectData : FlowObject {
    Event<> FLOW_FIELD(onContinue);
};

class PlaytestReminderCanvas final : public InstantiatableCanvas<PlaytestReminderObjectData> {};

class PlaytestReminderUI final : public InstantiatableUI<PlaytestReminderCanvas> {
public:
    PlaytestReminderUI() : InstantiatableUI(CachableAssets::PlaytestReminderCanvas) {}
};

} // namespace Marovane::UI
