#pragma once

#include "game/actors/brain/ResponseStates.h"
#include "game/core/fsm/FSMMachine.h"

// For building a brain's state machine out of states that handle messages.

namespace Marovane::Actors::BrainFSMExts {

/// A state of the machine, and the way to ask whether the messages that it accepted are finished.
struct TrackedState {
    FSMStatePtr state;
    std::shared_ptr<IMessageCompletionTracker> tracker;
};

/// Gathers several states into one, which enters and leaves them in the order they were added.
/// No two may activate the same kind.
class ComplexBuilder {
public:
    explicit ComplexBuilder(FSMMachine::Builder& builder) : builder(builder) {}

    ComplexBuilder& AddState(FSMStatePtr state);
    ComplexBuilder& AddResolving(std::shared_ptr<IConfigurableResolvingFSMState> state,
                                 IComplexResolver& resolver);

    template<IMessage Message>
    ComplexBuilder& AlwaysActive(IComplexResolver& resolver) {
        return AddResolving(std::make_shared<ActiveResponseState<Message>>(), resolver);
    }

    /// Parks the kind in a new bucket, which it leaves in `bucket`.
    template<IMessage Message>
    ComplexBuilder& Delayed(IComplexResolver& resolver, ResolutionBucketPtr<Message>& bucket) {
        bucket = std::make_shared<ResolutionBucket<Message>>();
        return AddResolving(std::make_shared<DelayedResponseState<Message>>(bucket), resolver);
    }

    /// Adds the whole to the machine.
    TrackedState Finish(bool isDefaultState = false);

private:
    FSMMachine::Builder& builder;
    std::vector<FSMStatePtr> states;
    std::vector<std::shared_ptr<IMessageCompletionTracker>> resolvers;
};

TrackedState AddResolvingState(FSMMachine::Builder& builder, IComplexResolver& resolver,
                               std::shared_ptr<IConfigurableResolvingFSMState> state);

inline ComplexBuilder AddCompositeResolvingState(FSMMachine::Builder& builder) {
    return ComplexBuilder(builder);
}

} // namespace Marovane::Actors::BrainFSMExts
