/*
 * Declares the venue's type registration; a reference needs TypeRegistry only forward-declared.
 */
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Marovane::VenueFlow {

void RegisterTypes(TypeRegistry& registry);

} // namespace Marovane::VenueFlow
