#pragma once

#include "engine/scene/data/TypeRegistry.h"

namespace Marovane::Conversations {

/// Quests, fame, cinematic events, feedback lines and dialogue options.
void RegisterStoryTypes(TypeRegistry& registry);

} // namespace Marovane::Conversations
