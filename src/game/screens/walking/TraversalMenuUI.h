#pragma once

#include "game/core/instantiation/CachableAssets.h"
#include "game/screens/InstantiatableUI.h"
#include "game/screens/records/ControlData.h"

namespace Marovane::UI {

struct TraversalMenuObjectData : FlowObject {
    bool FLOW_FIELD(isShowing);
    bool FLOW_FIELD(easelTutorialShowing);
    bool FLOW_FIELD(tableTutorialShowing);

    bool FLOW_FIELD(easelButtonShowing);
    ToggleData FLOW_FIELD(showGallery); ///< On: the easel is to be put up.
    bool FLOW_FIELD(easelButtonIsInteractable);

    bool FLOW_FIELD(tableButtonShowing);
    ToggleData FLOW_FIELD(showExpoSlot); ///< On: the table is to be put up.
    bool FLOW_FIELD(tableButtonIsInteractable);

    Event<> FLOW_FIELD(onOpenPause);

    bool FLOW_FIELD(currencyShowing);
    int FLOW_FIELD(money);
    Trigger<int> FLOW_FIELD(triggerSetMoney); ///< Sets the counter without counting.
};

class TraversalMenuCanvas final : public InstantiatableCanvas<TraversalMenuObjectData> {};

/// What the player sees while walking about.
class TraversalMenuUI final : public InstantiatableUI<TraversalMenuCanvas> {
public:
    TraversalMenuUI() : InstantiatableUI(CachableAssets::TraversalMenuCanvas, {.isAnchored = true}) {}

    /// Each writes `isShowing` from a count of requests, which may go below zero.
    void PushShowing() { Data().isShowing = ++isShowingCounter > 0; }
    void PopShowing() { Data().isShowing = --isShowingCounter > 0; }

private:
    int isShowingCounter = 0;
};

} // namespace Marovane::UI
