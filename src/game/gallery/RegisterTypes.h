/*
 * Declares the function that is handed the engine's type registry for the galleries.
 */
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Marovane::Galleries {

void RegisterTypes(TypeRegistry& registry);

} // namespace Marovane::Galleries
