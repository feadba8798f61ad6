#pragma once

namespace Engine {
class GraphBindings;
}

namespace Marovane::UVS {

/// Actors, their messages and items, and what a gallery hands them.
void BindActors(GraphBindings& bindings);

} // namespace Marovane::UVS
