#pragma once

#include "engine/scene/data/TypeRegistry.h"

namespace Tolvex::Services {

void RegisterTypes(TypeRegistry& registry);

} // namespace Tolvex::Services
