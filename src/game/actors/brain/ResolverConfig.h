#pragma once

#include "game/actors/brain/IActorBrain.h"
#include "game/core/messaging/StandardMessageResolver.h"

namespace Marovane::Actors {

/// Makes an actor's table of resolvers.
class ResolverConfig : public Asset {
public:
    virtual std::shared_ptr<IMessageResolver<>> CreateResolver(IActor& actor, ICoroutineHost& host,
                                                               ResolvingComponents components) const = 0;
};

template<class Message = void>
class MessageResolverConfig;

/// Makes one entry of such a table.
template<>
class MessageResolverConfig<void> : public Asset {
public:
    virtual StandardMessageResolver::Entry Create(IActor& actor, ICoroutineHost& host) const = 0;
};

template<class Message>
class MessageResolverConfig : public MessageResolverConfig<> {
public:
    StandardMessageResolver::Entry Create(IActor& actor, ICoroutineHost& host) const final {
        return {MessageKey::Of<Message>(), CreateResolver(actor, host)};
    }

    virtual std::shared_ptr<IMessageResolver<Message>> CreateResolver(IActor& actor,
                                                                      ICoroutineHost& host) const = 0;
};

/// A table of the listed resolvers, and then of the actor's components for the kinds that those leave open.
class GenericMessageResolverConfig final : public ResolverConfig {
public:
    std::vector<Ref<MessageResolverConfig<>>> resolvers;

    static void Describe(TypeBuilder<GenericMessageResolverConfig>& type);

    std::shared_ptr<IMessageResolver<>> CreateResolver(IActor& actor, ICoroutineHost& host,
                                                       ResolvingComponents components) const override;
};

} // namespace Marovane::Actors
