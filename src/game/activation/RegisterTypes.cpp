#include "game/activation/RegisterTypes.h"

#include "engine/scene/data/TypeRegistry.h"
#include "game/activation/ActivatorService.h"

namespace Marovane::Activation {

void RegisterTypes(TypeRegistry& registry) {
    registry.Add<ActivatorModule>();
}

} // namespace Marovane::Activation
