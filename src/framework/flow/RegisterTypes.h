/*
 * Declares the call that adds the flow types to a registry.
 */
#pragma once

#include "engine/scene/data/TypeRegistry.h"

namespace Tolvex::Flow {

void RegisterTypes(TypeRegistry& registry);

} // namespace Tolvex::Flow
