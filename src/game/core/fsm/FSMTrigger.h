#pragma once

#include "game/core/fsm/IFSMTransition.h"

#include <memory>

namespace Marovane {

/// How a state asks for a change of state. It stays set until a transition on it is taken.
class FSMTrigger {
public:
    bool IsSet() const { return isSet; }
    void Set() { isSet = true; }
    void Consume() { isSet = false; }

private:
    bool isSet = false;
};

/// Passes while a trigger is set, and clears it. The trigger must outlive it.
class FSMTriggerTransition final : public IFSMTransition {
public:
    explicit FSMTriggerTransition(FSMTrigger& trigger) : trigger(trigger) {}

    bool ShouldTransition() override { return trigger.IsSet(); }
    void PassThrough() override { trigger.Consume(); }

private:
    FSMTrigger& trigger;
};

inline FSMTransitionPtr When(FSMTrigger& trigger) {
    return std::make_shared<FSMTriggerTransition>(trigger);
}

} // namespace Marovane
