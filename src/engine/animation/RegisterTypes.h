/*
 * Declares the function that makes the animation types known to a registry.
 */
#pragma once

namespace Engine {

class TypeRegistry;

void RegisterAnimationTypes(TypeRegistry& registry);

} // namespace Engine
