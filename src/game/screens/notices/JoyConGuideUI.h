/*
 * Carries the state of a controller guide whose parts are switched on one by one. Nothing ties
 * `blockRaycasts` to `alpha`, so whoever fades the screen out has to write both.
 */
#pragma once

#include "game/screens/InstantiatableUI.h"

namespace Marovane::UI {

struct JoyConGuideObjectData : FlowObject {
    float FLOW_FIELD(alpha);
    bool FLOW_FIELD(blockRaycasts);
    bool FLOW_FIELD(showDetachmentGuide);
    bool FLOW_FIELD(showPointToScreenGuide);
    bool FLOW_FIELD(showEnabled);
    bool FLOW_FIELD(showLeftCalibrateGuide);
    bool FLOW_FIELD(showRightCalibrateGuide);
    bool FLOW_FIELD(showDismiss);
};

class JoyConGuideCanvas final : public InstantiatableCanvas<JoyConGuideObjectData> {};

class JoyConGuideUI final : public InstantiatableUI<JoyConGuideCanvas> {
public:
    JoyConGuideUI() : InstantiatableUI(CachableAssets::JoyConGuideCanvas) {}
};

} // namespace Marovane::UI
