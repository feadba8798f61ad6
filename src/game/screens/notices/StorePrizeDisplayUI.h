/*
 * Hands a single whole number, the value of a prize, to a screen that has no events, so nothing
 * comes back from it.
 */
#pragma once

#include "game/screens/InstantiatableUI.h"

namespace Marovane::UI {

struct StorePrizeDisplayObjectData : FlowObject {
    int FLOW_FIELD(prizeValue);
};

class StorePrizeDisplayCanvas final : public InstantiatableCanvas<StorePrizeDisplayObjectData> {};

class StorePrizeDisplayUI final : public InstantiatableUI<StorePrizeDisplayCanvas> {
public:
    StorePrizeDisplayUI() : InstantiatableUI(CachableAssets::StorePrizeDisplayCanvas) {}
};

} // namespace Marovane::UI
