/*
 * Enters the navigation components in a type registry. A component type added to this library
 * needs its own line here before that registry knows it.
 */
#include "engine/navigation/RegisterTypes.h"

#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshLink.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/scene/data/TypeRegistry.h"

namespace Engine {

void RegisterNavigationTypes(TypeRegistry& registry) {
    registry.Add<NavMeshSurface>();
    registry.Add<NavMeshModifier>();
    registry.Add<NavMeshObstacle>();
    registry.Add<NavMeshLink>();
    registry.Add<NavMeshAgent>();
}

} // namespace Engine
