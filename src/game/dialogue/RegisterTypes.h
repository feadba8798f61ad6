/*
 * Declares the single call that registers the dialogue module's types.
 */
#pragma once

#include "engine/scene/data/TypeRegistry.h"

namespace Marovane::Dialogue {

void RegisterTypes(TypeRegistry& registry);

} // namespace Marovane::Dialogue
