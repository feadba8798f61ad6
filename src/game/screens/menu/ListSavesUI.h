/*
 * Lists the saves as rows and takes back what the player wants done with them. Deleting takes two
 * steps: `onSaveWantDelete` asks for the question, which a row shows by its own
 * `isDeleteConfirmShowing`, and the answer then arrives in the queue for confirming or the one for
 * cancelling.
 */
#pragma once

#include "game/screens/InstantiatableUI.h"
#include "game/screens/records/SaveSlotFlowData.h"

namespace Marovane::UI {

/// The queues hold the indices of rows.
struct ListSavesObjectData : FlowObject {
    bool FLOW_FIELD(isShowing);
    std::vector<SaveSlotFlowData> FLOW_FIELD(slots);
    EventQueue<int> FLOW_FIELD(onSaveWantLoad);
    EventQueue<int> FLOW_FIELD(onSaveWantDelete);
    EventQueue<int> FLOW_FIELD(onSaveWantDeleteConfirm);
    EventQueue<int> FLOW_FIELD(onSaveWantDeleteCancel);
    Event<> FLOW_FIELD(onCloseSaveLoad);
};

class ListSavesCanvas final : public InstantiatableCanvas<ListSavesObjectData> {};

class ListSavesUI final : public InstantiatableUI<ListSavesCanvas> {
public:
    ListSavesUI()
        : InstantiatableUI(CachableAssets::ListSavesCanvas,
                           {.hiding = Hiding::Delayed, .delay = 4.0f, .isAnchored = true}) {}
};

} // namespace Marovane::UI
