/*
 * Declares the one call that registers the framework's core types.
 */
#pragma once

#include "engine/scene/data/TypeRegistry.h"

namespace Tolvex {

void RegisterTypes(TypeRegistry& registry);

} // namespace Tolvex
