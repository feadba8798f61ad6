#pragma once

#include "game/screens/InstantiatableUI.h"

namespace Marovane::UI {

struct SavingFeedbackObjectData : FlowObject {
    bool FLOW_FIELD(isShowing);
    bool FLOW_FIELD(hasFailed);
};

class SavingFeedbackCanvas final : public InstantiatableCanvas<SavingFeedbackObjectData> {};

class SavingFeedbackUI final : public InstantiatableUI<SavingFeedbackCanvas> {
public:
    SavingFeedbackUI() : InstantiatableUI(CachableAssets::SavingFeedbackCanvas) {}
};

} // namespace Marovane::UI
