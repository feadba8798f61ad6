#pragma once

namespace Engine {
class TypeRegistry;
} // namespace Engine

namespace Marovane::World {

/// The music, the weather and the regions' effects. RegisterTypes calls this.
void RegisterAtmosphereTypes(TypeRegistry& registry);

} // namespace Marovane::World
