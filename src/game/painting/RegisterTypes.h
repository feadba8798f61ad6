/*
 * Declares the function that adds the painting types to a registry.
 */
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Marovane::Painting {

void RegisterTypes(TypeRegistry& registry);

} // namespace Marovane::Painting
