#pragma once

#include "game/core/instantiation/CachableAssets.h"
#include "game/screens/InstantiatableUI.h"

namespace Marovane::UI {

struct PauseObjectData : FlowObject {
    bool FLOW_FIELD(isShowing);
    Event<> FLOW_FIELD(onClosePauseMenuClick);
    Event<> FLOW_FIELD(onSettingsClick);
    Event<> FLOW_FIELD(onExitGameClick);
};

class PauseCanvas final : public InstantiatableCanvas<PauseObjectData> {};

/// The pause menu's main page. Once shown it stays active, and its template follows `isShowing`.
class PauseUI final : public InstantiatableUI<PauseCanvas> {
public:
    PauseUI() : InstantiatableUI(CachableAssets::PauseCanvas, {.isAnchored = true}) {}
};

struct PauseOpenObjectData : FlowObject {
    bool FLOW_FIELD(isShowing);
    Event<> FLOW_FIELD(onOpenPause);
};

class PauseOpenCanvas final : public InstantiatableCanvas<PauseOpenObjectData> {};

/// A pause button by itself. The player's brain keeps one hidden, and uses the traversal menu's instead.
class PauseOpenUI final : public InstantiatableUI<PauseOpenCanvas> {
public:
    PauseOpenUI() : InstantiatableUI(CachableAssets::PauseOpenCanvas, {.isAnchored = true}) {}
};

} // namespace Marovane::UI
