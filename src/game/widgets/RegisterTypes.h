/*
 * Declares the one call that adds the widget types to a registry.
 */
#pragma once

#include "engine/scene/data/TypeRegistry.h"

namespace Marovane::UI {

void RegisterWidgetTypes(TypeRegistry& registry);

} // namespace Marovane::UI
