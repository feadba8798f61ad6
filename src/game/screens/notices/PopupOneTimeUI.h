/*
 * Shows a popup whose only field is the event that asks for it to be closed; the record does not
 * note that it was shown.
 */
#pragma once

#include "game/screens/InstantiatableUI.h"

namespace Marovane::UI {

struct PopupOneTimeObjectData : FlowObject {
    Event<> FLOW_FIELD(onClosePopupOneTimeCanvas);
};

class PopupOneTimeCanvas final : public InstantiatableCanvas<PopupOneTimeObjectData> {};

class PopupOneTimeUI final : public InstantiatableUI<PopupOneTimeCanvas> {
public:
    PopupOneTimeUI() : InstantiatableUI(CachableAssets::PopupOneTimeCanvas) {}
};

} // namespace Marovane::UI
