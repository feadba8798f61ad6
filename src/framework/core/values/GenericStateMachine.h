#pragma once

#include <memory>
#include <vector>

namespace Tolvex {

class IMachineState {
public:
    virtual ~IMachineState() = default;

    virtual void Enter() = 0;

    /// Returns false to be taken off the stack.
    virtual bool Update() = 0;
    virtual void Exit() = 0;
};

/// A stack of states of which only the top one runs. A state is not told when it is covered or uncovered.
class GenericStateMachine {
public:
    /// The base state is never entered.
    explicit GenericStateMachine(std::shared_ptr<IMachineState> baseState);

    void Push(std::shared_ptr<IMachineState> state);

    /// Exits the top state and returns it. Throws std::out_of_range when there is none.
    std::shared_ptr<IMachineState> Pop();

    void Update();

private:
    std::vector<std::shared_ptr<IMachineState>> states;
};

} // namespace Tolvex
