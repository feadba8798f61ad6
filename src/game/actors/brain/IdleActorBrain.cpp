/*
 * Builds the brain of an actor that only answers messages: the config's resolver asset makes the
 * table, and the brain forwards to it.
 */
#include "game/actors/brain/IdleActorBrain.h"

#include "engine/scene/data/TypeBuilder.h"

namespace Marovane::Actors {

void IdleBrainConfig::Describe(TypeBuilder<IdleBrainConfig>& type) {
    type.Field("resolverConfig", &IdleBrainConfig::resolverConfig).Required();
}

std::unique_ptr<IActorBrain> IdleBrainConfig::Create(IActor& actor, ICoroutineHost& host, const ActorModules&,
                                                     ResolvingComponents messageResolvingComponents,
                                                     bool) const {
    // Without a resolver asset there is no table to serve, so the result is null.
    if (!resolverConfig)
        return nullptr;
    return std::make_unique<IdleActorBrain>(
        resolverConfig->CreateResolver(actor, host, messageResolvingComponents));
}

} // namespace Marovane::Actors
