#pragma once

#include "engine/input/actions/BindingRegistry.h"

namespace Engine {

/// The lengths between which a stick's travel counts.
struct StickDeadzone {
    float min = 0.125f;
    float max = 0.925f;

    /// Zero below `min`; from there the length rises to 1 at `max`.
    Vec2 Apply(Vec2 stick) const;
};

void RegisterStandardBindings(BindingRegistry& registry);

} // namespace Engine
