/*
 * Keeps states on a stack and updates the top one, which leaves by returning false.
 */
#include "framework/core/values/GenericStateMachine.h"

#include <stdexcept>

namespace Tolvex {

GenericStateMachine::GenericStateMachine(std::shared_ptr<IMachineState> baseState)
    : states{std::move(baseState)} {}

void GenericStateMachine::Push(std::shared_ptr<IMachineState> state) {
    // Enter comes first, so a state that throws there never reaches the stack.
    state->Enter();
    states.push_back(std::move(state));
}

std::shared_ptr<IMachineState> GenericStateMachine::Pop() {
    if (states.empty())
        throw std::out_of_range("The state machine has no state to pop");

    auto state = std::move(states.back());
    states.pop_back();
    state->Exit();
    return state;
}

void GenericStateMachine::Update() {
    if (states.empty())
        return;

    // A copy, because the state may pop itself while it runs.
    const auto active = states.back();
    // Pop takes whatever is on top by now, so a state that popped itself must return true.
    if (!active->Update())
        Pop();
}

} // namespace Tolvex
