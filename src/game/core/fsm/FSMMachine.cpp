/*
 * Steps a graph of states whose nodes point at one another through their transitions. The Builder
 * fills the graph and hands it over; after that, Enable and the transition passes move one current
 * pointer through it. The flag isEnabled gates passes and updates, while isInsideState pairs each
 * Exit with an earlier Enter. States may call back into the machine from any of these calls, so
 * isInsideState changes before the state is called, and the stepping methods hold a reference to
 * the machine until they return.
 */
#include "game/core/fsm/FSMMachine.h"

#include "engine/base/Log.h"
#include "game/core/fsm/StockTransitions.h"

#include <stdexcept>
#include <utility>

namespace Marovane {

FSMMachine::Builder FSMMachine::Build() {
    return {};
}

void FSMMachine::Enable() {
    if (!defaultState)
        throw std::logic_error("A state machine without states cannot be enabled");
    if (isEnabled && !treatRedundantEnableAsReset)
        return;

    // A callback may drop the owner's last reference; this one keeps the members valid until the
    // method returns.
    const FSMMachinePtr keepAlive = shared_from_this();
    // Nothing has been entered before the first Enable, so this does nothing then and the null
    // current is not followed.
    ExitCurrent();
    isEnabled = true;
    if (!current || resetToDefaultStateOnEnable)
        current = defaultState;

    Trace("Enable Enter");
    EnterCurrent();
}

void FSMMachine::Disable() {
    if (!isEnabled)
        return;

    const FSMMachinePtr keepAlive = shared_from_this();
    // Cleared before Exit runs, so a Disable from inside that Exit returns at once.
    isEnabled = false;
    Trace("Disable Exit");
    ExitCurrent();
}

void FSMMachine::Update(float delta) {
    if (!isEnabled)
        return;

    const FSMMachinePtr keepAlive = shared_from_this();
    RunPasses();
    if (isEnabled)
        current->state->Update(delta);
    RunPasses();
}

void FSMMachine::EvaluateTransitions() {
    const FSMMachinePtr keepAlive = shared_from_this();
    RunPasses();
}

void FSMMachine::Destroy() {
    const FSMMachinePtr keepAlive = shared_from_this();
    for (const Node* node : states) {
        for (const Transition& outgoing : node->transitions)
            outgoing.transition->Destroy();
        node->state->Destroy();
    }

    for (const Transition& any : anyTransitions)
        any.transition->Destroy();
}

std::string FSMMachine::DumpState() const {
    return current ? current->state->ToString() : "None";
}

FSMMachine::Node& FSMMachine::NodeOf(const FSMStatePtr& state) {
    for (const std::unique_ptr<Node>& node : nodes) {
        if (node->state == state)
            return *node;
    }
    // Each node has its own allocation, so pointers and references to it stay valid when the
    // vector grows.
    return *nodes.emplace_back(std::make_unique<Node>(Node{state, {}}));
}

void FSMMachine::RunPasses() {
    // The limit ends cycles. If A and B each have a transition to the other that always holds,
    // passes 0 to 7 make eight moves and stop back at A; Update then updates A and makes up to
    // eight more.
    for (int pass = 0; pass < MaxTransitionIterations && isEnabled; ++pass) {
        if (!TakeStateTransition() && !TakeAnyTransition())
            return;
    }
}

bool FSMMachine::TakeStateTransition() {
    for (const Transition& outgoing : current->transitions) {
        if (!outgoing.transition->ShouldTransition())
            continue;

        const bool shouldEnter = LeaveFor(outgoing.to);
        // Runs between the old state's Exit and the new one's Enter, so a trigger that Enter sets
        // again is not wiped by this call.
        outgoing.transition->PassThrough();
        Trace("Transition To");
        if (shouldEnter)
            EnterCurrent();
        return true;
    }
    return false;
}

bool FSMMachine::TakeAnyTransition() {
    for (const Transition& any : anyTransitions) {
        // The target is compared first, so a transition that clears itself when asked is not used
        // up while its target is already current.
        if (any.to == current || !any.transition->ShouldTransition())
            continue;

        if (LeaveFor(any.to))
            EnterCurrent();
        return true;
    }
    return false;
}

/// False when the state that was left disabled the machine: the target is then entered by the next Enable.
bool FSMMachine::LeaveFor(const Node* target) {
    ExitCurrent();
    current = target;
    return isEnabled;
}

void FSMMachine::EnterCurrent() {
    // Set before Enter, so that an Enter which disables the machine is still followed by its Exit.
    isInsideState = true;
    current->state->Enter();
}

void FSMMachine::ExitCurrent() {
    // An Exit that disables the machine comes back here, and must not be called a second time.
    if (std::exchange(isInsideState, false))
        current->state->Exit();
}

void FSMMachine::Trace(const char* event) const {
    if (debug)
        Log::Info("{}: {}", event, DumpState());
}

void FSMMachine::Builder::Append(const FSMStatePtr& state, bool isDefaultState) {
    if (!state) {
        Log::Warning("Can't add a null state");
        return;
    }

    const Node* node = &machine->NodeOf(state);
    machine->states.push_back(node);
    if (isDefaultState || !machine->defaultState)
        machine->defaultState = node;
}

FSMTransitionPtr FSMMachine::Builder::AddTransition(FSMTransitionPtr transition, const FSMStatePtr& from,
                                                    const FSMStatePtr& to) {
    if (!transition) {
        Log::Warning("Cannot add null transition");
    } else if (!from) {
        Log::Warning("Malformed transition, missing 'from' state. Adding as 'Any' Transition");
        AddTransition(transition, to);
    } else if (!to) {
        Log::Warning("Malformed transition, missing 'from' and 'to' state");
    } else {
        machine->NodeOf(from).transitions.push_back({transition, &machine->NodeOf(to)});
    }
    return transition;
}

FSMTransitionPtr FSMMachine::Builder::AddTransition(std::function<bool()> condition, const FSMStatePtr& from,
                                                    const FSMStatePtr& to) {
    return AddTransition(std::make_shared<LambdaFSMTransition>(std::move(condition)), from, to);
}

FSMTransitionPtr FSMMachine::Builder::AddTransition(FSMTransitionPtr transition, const FSMStatePtr& to) {
    if (!transition)
        Log::Warning("Cannot add null transition");
    else if (!to)
        Log::Warning("Malformed transition, missing 'to' state");
    else
        machine->anyTransitions.push_back({transition, &machine->NodeOf(to)});
    return transition;
}

FSMTransitionPtr FSMMachine::Builder::AddTransition(std::function<bool()> condition, const FSMStatePtr& to) {
    return AddTransition(std::make_shared<LambdaFSMTransition>(std::move(condition)), to);
}

void FSMMachine::Builder::AddBidirectionalTransition(FSMTransitionPtr transition, const FSMStatePtr& from,
                                                     const FSMStatePtr& to) {
    // The result is null only for a null transition, which has then been logged once. Both
    // directions share the one condition, and the way back asks for its opposite.
    if (AddTransition(transition, from, to))
        AddTransition(Invert(std::move(transition)), to, from);
}

void FSMMachine::Builder::AddBidirectionalTransition(std::function<bool()> condition, const FSMStatePtr& from,
                                                     const FSMStatePtr& to) {
    AddBidirectionalTransition(std::make_shared<LambdaFSMTransition>(std::move(condition)), from, to);
}

FSMMachinePtr FSMMachine::Builder::Finish(bool debugMode) {
    return Finish(false, false, debugMode);
}

FSMMachinePtr FSMMachine::Builder::Finish(bool resetOnEnable, bool treatRedundantEnableAsReset,
                                          bool debugMode) {
    machine->resetToDefaultStateOnEnable = resetOnEnable;
    machine->treatRedundantEnableAsReset = treatRedundantEnableAsReset;
    machine->debug = debugMode;
    // Turning the unique pointer into a shared one is what makes shared_from_this work, so the
    // machine can't be enabled before this point.
    return std::exchange(*this, Builder()).machine;
}

} // namespace Marovane
