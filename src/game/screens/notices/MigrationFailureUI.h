#pragma once

#include "game/screens/InstantiatableUI.h"

namespace Marovane::UI {

struct MigrationFailureObjectData : FlowObject {
    std::string FLOW_FIELD(content);
    Event<> FLOW_FIELD(onOpenLocal);
    Event<> FLOW_FIELD(onOpenCloud);
    Event<> FLOW_FIELD(onQuit);
    Event<> FLOW_FIELD(onContinue);
};

class MigrationFailureCanvas final : public InstantiatableCanvas<MigrationFailureObjectData> {};

/// Says that saves could not be moved, and offers to show both copies.
using MigrationFailureUI = InstantiatableUI<MigrationFailureCanvas>;

} // namespace Marovane::UI
