#pragma once

#include "game/world/regions/GenericRegionTrigger.h"

namespace Marovane::World {

/// Shakes the main camera once as an actor enters, and again as it leaves: every camera shake layer on the
/// camera's object or above it plays and then settles back.
class GenericRegionCameraShake final : public GenericRegionTrigger {
public:
    static void Describe(TypeBuilder<GenericRegionCameraShake>& type) { type.Base<GenericRegionTrigger>(); }

private:
    void EnterRegionBehaviour(IActor&) override { Shake(); }
    void ExitRegionBehaviour(IActor&) override { Shake(); }

    static void Shake();
};

} // namespace Marovane::World
