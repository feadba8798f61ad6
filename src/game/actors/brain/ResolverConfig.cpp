/*
 * Builds an actor's message table from two sources: the resolver assets listed in the config and
 * the actor's own resolving components. Empty slots in the list are skipped.
 */
#include "game/actors/brain/ResolverConfig.h"

#include "engine/scene/data/TypeBuilder.h"

namespace Marovane::Actors {

void GenericMessageResolverConfig::Describe(TypeBuilder<GenericMessageResolverConfig>& type) {
    type.Field("resolvers", &GenericMessageResolverConfig::resolvers);
}

std::shared_ptr<IMessageResolver<>>
GenericMessageResolverConfig::CreateResolver(IActor& actor, ICoroutineHost& host,
                                             ResolvingComponents components) const {
    std::vector<StandardMessageResolver::Entry> entries;
    for (const auto& resolver : resolvers) {
        if (resolver)
            entries.push_back(resolver->Create(actor, host));
    }
    // Components are added after the assets because the order decides which one serves a kind that
    // both offer.
    for (IMessageResolvingComponent* component : components)
        entries.emplace_back(*component);

    return std::make_shared<StandardMessageResolver>(entries);
}

} // namespace Marovane::Actors
