#pragma once

namespace Engine {
class GraphBindings;
}

namespace Marovane::UVS {

/// Conversations, and the assets that start them, command actors or hand the player over to an easel.
void BindConversations(GraphBindings& bindings);

} // namespace Marovane::UVS
