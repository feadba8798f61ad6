/*
 * Declares the function that enters the saving types in a registry.
 */
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Marovane::Saving {

void RegisterTypes(TypeRegistry& registry);

} // namespace Marovane::Saving
