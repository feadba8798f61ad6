/*
 * Passes each call on to a list of member states, and builds the debug text of states that contain
 * others.
 */
#include "game/core/fsm/StockStates.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace Marovane {

CompositeFSMState::CompositeFSMState(std::vector<FSMStatePtr> states) : states(std::move(states)) {}

void CompositeFSMState::Enter() {
    for (const FSMStatePtr& state : states)
        state->Enter();
}

void CompositeFSMState::Exit() {
    for (const FSMStatePtr& state : states)
        state->Exit();
}

void CompositeFSMState::Update(float delta) {
    for (const FSMStatePtr& state : states)
        state->Update(delta);
}

void CompositeFSMState::Destroy() {
    for (const FSMStatePtr& state : states)
        state->Destroy();
}

std::string CompositeFSMState::ToString() const {
    // The joined view only refers to these strings, so they must live until format returns.
    std::vector<std::string> names;
    for (const FSMStatePtr& state : states)
        names.push_back(state->ToString());
    return fmt::format("[{}]", fmt::join(names, ", "));
}

std::string SubstateFSMState::ToString() const {
    // Reads "(None)" until the inner machine is first enabled, and nests when its current state is
    // itself a container.
    return fmt::format("({})", stateMachine->DumpState());
}

} // namespace Marovane
