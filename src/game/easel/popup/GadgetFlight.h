#pragma once

#include "engine/base/Curve.h"
#include "engine/base/Routine.h"
#include "engine/scene/GameObject.h"

namespace Marovane::Easel {

/// How a folded easel or table flies into the backpack.
struct GadgetFlight {
    float interpolationTime = 0.6f;
    Curve yOffsetCurve; ///< The height of the arc, over the share of the time.
    float yOffsetMultiplier = 1.0f;
    float rotRandomInterval = 0.0f; ///< The most that it tumbles about each axis, in degrees.
    float endScale = 0.2f;

    static void Describe(TypeBuilder<GadgetFlight>& type);

    /// Moves and shrinks `gadget` from where it is, while `pivot` tumbles. Afterwards both have their size and
    /// turn again. This must outlive the routine.
    Routine Fly(Handle<Transform> gadget, Handle<Transform> pivot, Handle<Transform> backpack) const;
};

} // namespace Marovane::Easel
