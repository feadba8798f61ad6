/*
 * Declares the one call that adds the platform types to a registry.
 */
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Tolvex::Platform {

void RegisterTypes(TypeRegistry& registry);

} // namespace Tolvex::Platform
