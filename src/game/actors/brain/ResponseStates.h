#pragma once

#include "engine/base/Log.h"
#include "game/actors/brain/DelayedReply.h"
#include "game/actors/brain/ResolvingFSMState.h"

namespace Marovane::Actors {

/// Has the actor's table serve one kind of message.
template<IMessage Message>
class ActiveResponseState final : public IConfigurableResolvingFSMState {
public:
    void ConfigureResolution(IResolutionConfigurer& configurer) override { configurer.Activate<Message>(); }
};

/// Parks every message of one kind in a bucket.
template<IMessage Message>
class DelayedResponseState final : public IConfigurableResolvingFSMState {
public:
    explicit DelayedResponseState(ResolutionBucketPtr<Message> bucket) : bucket(std::move(bucket)) {}

    void ConfigureResolution(IResolutionConfigurer& configurer) override {
        configurer.Override<Message>({this, &DelayedResponseState::OnInvoke});
    }

private:
    AnyReply OnInvoke(const AnyMessage& message, IMessageResolver<>&) {
        return bucket->Generate(message.As<Message>());
    }

    ResolutionBucketPtr<Message> bucket;
};

/// Resolves the bucket's message on every entry, and serves its kind while active.
///
/// Where an enclosing state still parks the kind, give it the actor's table: the router would park the
/// message again.
template<IMessage Message>
class ResolveDelayedMessageFSMState final : public IConfigurableResolvingFSMState {
public:
    ResolveDelayedMessageFSMState(IMessageResolver<>& resolver, ResolutionBucketPtr<Message> bucket)
        : resolver(&resolver), bucket(std::move(bucket)) {}

    void ConfigureResolution(IResolutionConfigurer& configurer) override {
        configurer.Activate<Message>({this, &ResolveDelayedMessageFSMState::OnResolve});
    }

    void Enter() override {
        resolved = bucket->TryGetCurrent();
        if (resolved)
            resolved->Assume(
                ReplyCast<Reply>(resolver->ResolveAny(AnyMessage::Of(resolved->ParkedMessage()))));
    }

    /// Whether the message that it resolved on entry is over, whatever has been parked since.
    bool IsDone() const { return !resolved || resolved->IsDone(); }

private:
    using Reply = typename Message::Reply;

    void OnResolve(MessageKey kind, const AnyReply& reply) {
        Log::Info("Attempt Resolve {}", kind.message.FullName());
        if (const auto parked = bucket->TryGetCurrent())
            parked->Assume(ReplyCast<Reply>(reply));
    }

    Handle<IMessageResolver<>> resolver;
    ResolutionBucketPtr<Message> bucket;
    std::shared_ptr<DelayedReply<Message>> resolved;
};

} // namespace Marovane::Actors
