/*
 * Declares the brains' registration function, with TypeRegistry only forward-declared.
 */
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Marovane::Brains {

void RegisterTypes(TypeRegistry& registry);

} // namespace Marovane::Brains
