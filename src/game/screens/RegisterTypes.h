/*
 * Declares the one call that registers the screens' types.
 */
#pragma once

#include "engine/scene/data/TypeRegistry.h"

namespace Marovane::UI {

void RegisterScreenTypes(TypeRegistry& registry);

} // namespace Marovane::UI
