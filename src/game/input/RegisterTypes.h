/*
 * Declares the one function that adds the input types to a registry.
 */
#pragma once

#include "engine/scene/data/TypeRegistry.h"

namespace Marovane::InputManagement {

void RegisterTypes(TypeRegistry& registry);

} // namespace Marovane::InputManagement
