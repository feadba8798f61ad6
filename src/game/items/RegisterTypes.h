/*
 * Declares the call that adds the item types to a registry.
 */
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Marovane::Items {

void RegisterTypes(TypeRegistry& registry);

} // namespace Marovane::Items
