#include "engine/physics/RegisterTypes.h"

#include "engine/physics/Colliders.h"
#include "engine/scene/data/TypeRegistry.h"

namespace Engine {

void RegisterPhysicsTypes(TypeRegistry& registry) {
    registry.Add<BoxCollider>();
    registry.Add<SphereCollider>();
    registry.Add<CapsuleCollider>();
    registry.Add<MeshCollider>();
}

} // namespace Engine
