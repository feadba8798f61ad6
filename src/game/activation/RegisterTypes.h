/*
 * Declares the call that enters the activation types in a registry.
 */
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Marovane::Activation {

void RegisterTypes(TypeRegistry& registry);

} // namespace Marovane::Activation
