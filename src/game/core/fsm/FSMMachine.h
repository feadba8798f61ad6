#pragma once

#include "game/core/fsm/IFSMState.h"
#include "game/core/fsm/IFSMTransition.h"

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Marovane {

/// The state machine behind all behaviour over time. It is assembled once and then stepped by its
/// owner; it reads no clock and allocates nothing while stepping.
///
///     auto builder = FSMMachine::Build();
///     auto idle = builder.AddState<EmptyFSMState>();
///     auto waiting = builder.AddState<DelayState>(2.0f);
///     builder.AddTransition([this] { return isAsked; }, idle, waiting);
///     builder.AddTransition([waiting] { return waiting->IsDone(); }, waiting, idle);
///     machine = builder.Finish();
///
/// A state may disable the machine, or drop the last reference to it, from inside any call.
/// Dropping a machine calls neither Exit nor Destroy on anything.
class FSMMachine : public std::enable_shared_from_this<FSMMachine> {
public:
    class Builder;

    /// The most transition passes that run before, and again after, the current state's update.
    static constexpr int MaxTransitionIterations = 8;

    static Builder Build();

    /// Enters the state that was current when the machine was last disabled; the default state the
    /// first time, or always under ResetToDefaultStateOnEnable.
    void Enable();

    /// Exits the current state, which stays current.
    void Disable();

    /// Takes the transitions that are due, updates the state arrived at, and takes them again.
    void Update(float delta);

    /// Takes the transitions that are due. The current state's own come before the any-state ones,
    /// each in the order added.
    void EvaluateTransitions();

    /// Destroys the added states and their transitions. It neither exits the state nor disables.
    void Destroy();

    bool IsEnabled() const { return isEnabled; }

    bool ResetToDefaultStateOnEnable() const { return resetToDefaultStateOnEnable; }
    void SetResetToDefaultStateOnEnable(bool value) { resetToDefaultStateOnEnable = value; }

    /// Whether enabling an enabled machine exits and enters again, instead of doing nothing.
    bool TreatRedundantEnableAsReset() const { return treatRedundantEnableAsReset; }
    void SetTreatRedundantEnableAsReset(bool value) { treatRedundantEnableAsReset = value; }

    /// The current state's text, or "None" before the first Enable.
    std::string DumpState() const;

private:
    struct Node;

    struct Transition {
        FSMTransitionPtr transition;
        const Node* to;
    };

    /// A state with its ways out, so that a pass needs no lookup.
    struct Node {
        FSMStatePtr state;
        std::vector<Transition> transitions;
    };

    FSMMachine() = default;

    Node& NodeOf(const FSMStatePtr& state);
    void RunPasses();
    bool TakeStateTransition();
    bool TakeAnyTransition();
    bool LeaveFor(const Node* target);
    void EnterCurrent();
    void ExitCurrent();
    void Trace(const char* event) const;

    std::vector<std::unique_ptr<Node>> nodes; ///< Every state that was added or named by a transition.
    std::vector<const Node*> states;          ///< Those given to AddState, in that order.
    std::vector<Transition> anyTransitions;
    const Node* defaultState = nullptr;
    const Node* current = nullptr;
    bool isEnabled = false;
    bool isInsideState = false; ///< The current state has been entered and its exit has not begun.
    bool resetToDefaultStateOnEnable = false;
    bool treatRedundantEnableAsReset = false;
    bool debug = false;
};

using FSMMachinePtr = std::shared_ptr<FSMMachine>;

/// Assembles one machine. Malformed input is logged as a warning and left out.
class FSMMachine::Builder {
public:
    /// The first state added is the default, unless a later one asks to be.
    template<std::derived_from<IFSMState> State>
    std::shared_ptr<State> AddState(std::shared_ptr<State> state, bool isDefaultState = false) {
        Append(state, isDefaultState);
        return state;
    }

    /// Makes a state from its constructor's arguments and adds it.
    template<std::derived_from<IFSMState> State, class... Arguments>
        requires std::constructible_from<State, Arguments...>
    std::shared_ptr<State> AddState(Arguments&&... arguments) {
        return AddState(std::make_shared<State>(std::forward<Arguments>(arguments)...));
    }

    /// Neither state needs to have been added, but Destroy reaches only those that were.
    FSMTransitionPtr AddTransition(FSMTransitionPtr transition, const FSMStatePtr& from,
                                   const FSMStatePtr& to);
    FSMTransitionPtr AddTransition(std::function<bool()> condition, const FSMStatePtr& from,
                                   const FSMStatePtr& to);

    /// A transition from any state but `to` itself.
    FSMTransitionPtr AddTransition(FSMTransitionPtr transition, const FSMStatePtr& to);
    FSMTransitionPtr AddTransition(std::function<bool()> condition, const FSMStatePtr& to);

    /// Goes to `to` while the condition holds and back to `from` while it does not.
    void AddBidirectionalTransition(FSMTransitionPtr transition, const FSMStatePtr& from,
                                    const FSMStatePtr& to);
    void AddBidirectionalTransition(std::function<bool()> condition, const FSMStatePtr& from,
                                    const FSMStatePtr& to);

    /// Hands the machine over, disabled, and leaves the builder empty. In debug mode the machine logs
    /// its changes of state.
    FSMMachinePtr Finish(bool debugMode = false);
    FSMMachinePtr Finish(bool resetOnEnable, bool treatRedundantEnableAsReset, bool debugMode = false);

private:
    void Append(const FSMStatePtr& state, bool isDefaultState);

    std::unique_ptr<FSMMachine> machine{new FSMMachine};
};

} // namespace Marovane
