#pragma once

#include "engine/scene/data/AuthoredEvent.h"

namespace Tolvex {

/// An event with typed arguments whose listeners come from data as well as from code.
template<class... Args>
using GenericTavrinEvent = AuthoredEvent<Args...>;

} // namespace Tolvex
