/*
 * Enters the activation types in the type registry with one call, so that whoever fills the
 * registry needs none of their headers.
 */
#include "game/activation/RegisterTypes.h"

#include "engine/scene/data/TypeRegistry.h"
#include "game/activation/ActivatableGameObject.h"
#include "game/activation/ActivateableRenderers.h"
#include "game/activation/ActivatorService.h"

namespace Marovane::Activation {

void RegisterTypes(TypeRegistry& registry) {
    registry.Add<ActivatableGameObject>();
    registry.Add<ActivateableRenderer>();
    registry.Add<ActivateableRendererMaterials>();
    registry.Add<ActivatorModule>();
}

} // namespace Marovane::Activation
