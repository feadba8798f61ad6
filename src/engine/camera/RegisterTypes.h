/*
 * Declares the call that adds the camera types to a registry.
 */
#pragma once

namespace Engine {

class TypeRegistry;

void RegisterCameraTypes(TypeRegistry& registry);

} // namespace Engine
