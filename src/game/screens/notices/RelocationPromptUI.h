#pragma once

#include "game/screens/InstantiatableUI.h"

namespace Marovane::UI {

struct RelocationPromptObjectData : FlowObject {
    Event<> FLOW_FIELD(onChooseLocal);
    Event<> FLOW_FIELD(onChooseCloud);
    Event<> FLOW_FIELD(onQuit);
};

class RelocationPromptCanvas final : public InstantiatableCanvas<RelocationPromptObjectData> {};

/// Asks where saves are to be kept.
using RelocationPromptUI = InstantiatableUI<RelocationPromptCanvas>;

} // namespace Marovane::UI
