/*
 * Declares the function that enters the navigation components in a registry.
 */
#pragma once

namespace Engine {

class TypeRegistry;

void RegisterNavigationTypes(TypeRegistry& registry);

} // namespace Engine
