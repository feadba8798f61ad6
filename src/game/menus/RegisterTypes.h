/*
 * Declares the one call that adds the menu types to a registry.
 */
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Marovane::Menus {

void RegisterTypes(TypeRegistry& registry);

} // namespace Marovane::Menus
