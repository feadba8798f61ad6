/*
 * Implements the transitions that wrap a predicate or other transitions.
 */
#include "game/core/fsm/StockTransitions.h"

#include <algorithm>

namespace Marovane {

LambdaFSMTransition::LambdaFSMTransition(std::function<bool()> transitionCondition)
    : transitionCondition(std::move(transitionCondition)) {}

bool LambdaFSMTransition::ShouldTransition() {
    // Calling an empty std::function would throw, so it is tested first.
    return transitionCondition && transitionCondition();
}

InvertTransition::InvertTransition(FSMTransitionPtr transition) : transition(std::move(transition)) {}

bool InvertTransition::ShouldTransition() {
    // The wrapped transition is really asked, so its side effects happen here too.
    return !transition->ShouldTransition();
}

FSMTransitionPtr Invert(FSMTransitionPtr transition) {
    return std::make_shared<InvertTransition>(std::move(transition));
}

CombinedTransition::CombinedTransition(std::vector<FSMTransitionPtr> transitions)
    : transitions(std::move(transitions)) {}

void CombinedTransition::PassThrough() {
    for (const FSMTransitionPtr& transition : transitions)
        transition->PassThrough();
}

std::size_t CombinedTransition::CountPassing() const {
    // Visits every member without stopping early. With two of three passing it gives 2: "all"
    // fails and "any" passes. An empty list gives 0, so "all" passes.
    return static_cast<std::size_t>(std::ranges::count_if(transitions, &IFSMTransition::ShouldTransition));
}

} // namespace Marovane
