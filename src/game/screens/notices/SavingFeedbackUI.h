/*
 * Tells the player how a save is going: `isShowing` and `hasFailed` are separate flags, and
 * `failure` gives the reason, which matters only once `hasFailed` is set.
 */
#pragma once

#include "game/screens/InstantiatableUI.h"
#include "game/screens/records/WriteFailureData.h"

namespace Marovane::UI {

struct SavingFeedbackObjectData : FlowObject {
    bool FLOW_FIELD(isShowing);
    bool FLOW_FIELD(hasFailed);
    int FLOW_FIELD(failure); ///< Why, as a WriteFailure: the note that it shows.
};

class SavingFeedbackCanvas final : public InstantiatableCanvas<SavingFeedbackObjectData> {};

class SavingFeedbackUI final : public InstantiatableUI<SavingFeedbackCanvas> {
public:
    SavingFeedbackUI() : InstantiatableUI(CachableAssets::SavingFeedbackCanvas) {}
};

} // namespace Marovane::UI
