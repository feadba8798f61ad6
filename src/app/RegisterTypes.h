#pragma once

#include "engine/scene/data/TypeRegistry.h"

namespace Marovane {

/// Registers the types of every library above engine/scene, bottom up.
void RegisterAllTypes(TypeRegistry& registry);

} // namespace Marovane
