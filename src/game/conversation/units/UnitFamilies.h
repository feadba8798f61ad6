#pragma once

#include "engine/scene/data/TypeRegistry.h"

// Data is the only user of the units, so each family keeps its classes to its own source file.

namespace Marovane::UVS {

void RegisterSpeechUnits(TypeRegistry& registry);
void RegisterScopeUnits(TypeRegistry& registry);
void RegisterItemUnits(TypeRegistry& registry);
void RegisterMenuUnits(TypeRegistry& registry);
void RegisterCheckUnits(TypeRegistry& registry);
void RegisterWaitUnits(TypeRegistry& registry);

} // namespace Marovane::UVS
