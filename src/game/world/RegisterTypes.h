/*
 * Declares the function that adds the world's types to a registry, with TypeRegistry only
 * forward-declared so that includers need no engine header.
 */
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Marovane::World {

void RegisterTypes(TypeRegistry& registry);

} // namespace Marovane::World
