#pragma once

#include "game/actors/brain/ResolverConfig.h"
#include "game/core/fsm/IFSMState.h"

namespace Marovane::Actors {

/// Never acts by itself, but serves every message that its actor has a resolver for, enabled or not.
class IdleActorBrain final : public NullActorBrain {
public:
    explicit IdleActorBrain(std::shared_ptr<IMessageResolver<>> resolver) : resolver(std::move(resolver)) {
        SetEnabled(true);
    }

    AnyReply OnMessage(const AnyMessage& message) override { return resolver->ResolveAny(message); }

private:
    std::shared_ptr<IMessageResolver<>> resolver;
};

class IdleBrainConfig final : public ActorBrainConfig {
public:
    Ref<ResolverConfig> resolverConfig;

    static void Describe(TypeBuilder<IdleBrainConfig>& type);

    std::unique_ptr<IActorBrain> Create(IActor& actor, ICoroutineHost& host, const ActorModules& modules,
                                        ResolvingComponents messageResolvingComponents,
                                        bool enabled) const override;
};

class IdleActorState final : public IFSMState {};

} // namespace Marovane::Actors
