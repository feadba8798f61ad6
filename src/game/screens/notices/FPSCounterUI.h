/*
 * Carries one number, the frame rate, to a small screen; the canvas and screen types add only the
 * asset's name.
 */
#pragma once

#include "game/screens/InstantiatableUI.h"

namespace Marovane::UI {

struct FPSCounterObjectData : FlowObject {
    float FLOW_FIELD(fps);
};

class FPSCounterCanvas final : public InstantiatableCanvas<FPSCounterObjectData> {};

class FPSCounterUI final : public InstantiatableUI<FPSCounterCanvas> {
public:
    FPSCounterUI() : InstantiatableUI(CachableAssets::FPSCounterCanvas) {}
};

} // namespace Marovane::UI
