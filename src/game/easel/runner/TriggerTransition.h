#pragma once

#include "engine/base/Delegate.h"
#include "game/core/fsm/IFSMTransition.h"

#include <utility>

namespace Marovane::Easel {

/// One mark makes one transition, however long it has to wait for its machine to ask.
class TriggerTransition final : public IFSMTransition, public Trackable {
public:
    void MarkForTransition() { shouldDoTransition = true; }
    Delegate<void()> Marker() { return {this, &TriggerTransition::MarkForTransition}; }

    bool ShouldTransition() override { return std::exchange(shouldDoTransition, false); }

private:
    bool shouldDoTransition = false;
};

} // namespace Marovane::Easel
