#pragma once

#include "game/core/fsm/FSMMachine.h"
#include "game/core/timing/Stopwatch.h"

#include <vector>

namespace Marovane {

/// Does nothing: the idle state of a machine, or a placeholder.
class EmptyFSMState final : public IFSMState {};

/// Several states as one. Every call reaches them in the order given, Exit included.
class CompositeFSMState : public IFSMState {
public:
    explicit CompositeFSMState(std::vector<FSMStatePtr> states);

    void Enter() override;
    void Exit() override;
    void Update(float delta) override;
    void Destroy() override;
    std::string ToString() const override;

private:
    std::vector<FSMStatePtr> states;
};

/// Shorthand for a CompositeFSMState of the given states.
template<class... States>
std::shared_ptr<CompositeFSMState> ComposeStates(States... states) {
    return std::make_shared<CompositeFSMState>(std::vector<FSMStatePtr>{std::move(states)...});
}

/// A whole machine as one state of another. Whether it resumes or restarts on each entry is up to its
/// own ResetToDefaultStateOnEnable.
class SubstateFSMState : public IFSMState {
public:
    explicit SubstateFSMState(FSMMachinePtr stateMachine) : stateMachine(std::move(stateMachine)) {}

    void Enter() override { stateMachine->Enable(); }
    void Exit() override { stateMachine->Disable(); }
    void Update(float delta) override { stateMachine->Update(delta); }
    void Destroy() override { stateMachine->Destroy(); }
    std::string ToString() const override;

private:
    FSMMachinePtr stateMachine;
};

/// Counts game seconds from each entry. Leave it by a transition on IsDone.
class DelayState : public IFSMState {
public:
    explicit DelayState(float delay) : delay(delay) {}

    void Enter() override { stopwatch = Stopwatch::Create(); }
    void Exit() override { stopwatch.Pause(); }

    bool IsDone() const { return stopwatch.Elapsed() >= delay; }

private:
    float delay;
    Stopwatch stopwatch = Stopwatch::Create();
};

} // namespace Marovane
