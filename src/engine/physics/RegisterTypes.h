/*
 * Declares the call that enters the physics component types into a registry.
 */
#pragma once

namespace Engine {

class TypeRegistry;

void RegisterPhysicsTypes(TypeRegistry& registry);

} // namespace Engine
