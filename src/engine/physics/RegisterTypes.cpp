/*
 * Enters the collider types and Rigidbody into the caller's registry; a further physics component
 * type needs its own line here.
 */
#include "engine/physics/RegisterTypes.h"

#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/data/TypeRegistry.h"

namespace Engine {

void RegisterPhysicsTypes(TypeRegistry& registry) {
    registry.Add<BoxCollider>();
    registry.Add<SphereCollider>();
    registry.Add<CapsuleCollider>();
    registry.Add<MeshCollider>();
    registry.Add<Rigidbody>();
}

} // namespace Engine
