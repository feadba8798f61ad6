/*
 * Declares the one call that registers the actor types.
 */
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Marovane::Actors {

void RegisterTypes(TypeRegistry& registry);

} // namespace Marovane::Actors
