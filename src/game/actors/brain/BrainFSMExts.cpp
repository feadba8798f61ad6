/*
 * Gives each message-handling state its own tracking view of the shared resolver, so that the
 * replies made for it can be followed apart from those of other states. ComplexBuilder collects
 * states and trackers in parallel, and Finish joins them into one state and one tracker.
 */
#include "game/actors/brain/BrainFSMExts.h"

#include "game/core/fsm/StockStates.h"

namespace Marovane::Actors::BrainFSMExts {

namespace {

TrackedState Track(IComplexResolver& resolver, std::shared_ptr<IConfigurableResolvingFSMState> state) {
    // One object plays both parts: the state changes the routing through it, and the caller asks
    // it about pending replies.
    const auto tracking = std::make_shared<TrackingComplexResolver>(resolver);
    return {std::make_shared<ResolvingFSMState>(tracking, std::move(state)), tracking};
}

} // namespace

ComplexBuilder& ComplexBuilder::AddState(FSMStatePtr state) {
    states.push_back(std::move(state));
    return *this;
}

ComplexBuilder& ComplexBuilder::AddResolving(std::shared_ptr<IConfigurableResolvingFSMState> state,
                                             IComplexResolver& resolver) {
    const TrackedState part = Track(resolver, std::move(state));
    resolvers.push_back(part.tracker);
    return AddState(part.state);
}

TrackedState ComplexBuilder::Finish(bool isDefaultState) {
    // States added through plain AddState bring no tracker, so the combined one says nothing about
    // them.
    return {builder.AddState(std::make_shared<CompositeFSMState>(states), isDefaultState),
            std::make_shared<CompositeMessageCompletionTracker>(resolvers)};
}

TrackedState AddResolvingState(FSMMachine::Builder& builder, IComplexResolver& resolver,
                               std::shared_ptr<IConfigurableResolvingFSMState> state) {
    const TrackedState tracked = Track(resolver, std::move(state));
    builder.AddState(tracked.state);
    return tracked;
}

} // namespace Marovane::Actors::BrainFSMExts
