/*
 * Adds the main character's brain config to the registry that the caller passes in.
 */
#include "game/brains/RegisterTypes.h"

#include "engine/scene/data/TypeRegistry.h"
#include "game/brains/player/MainCharacterActorBrainConfig.h"

namespace Marovane::Brains {

void RegisterTypes(TypeRegistry& registry) {
    registry.Add<MainCharacterActorBrainConfig>();
}

} // namespace Marovane::Brains
