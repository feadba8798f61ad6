#pragma once

#include "engine/camera/RegisterTypes.h"
#include "game/contracts/world/IActorRegionChangeBroadcaster.h"
#include "game/world/RegisterTypes.h"
#include "support/ActorStage.h"

namespace Marovane::World {

/// The actors' yard, ready for the world's own providers.
class WorldStage : public Actors::ActorStage {
protected:
    WorldStage() {
        RegisterCameraTypes(Types());
        RegisterTypes(Types());
    }

    /// Long enough for the region tracker to test everybody.
    static constexpr int framesForRegions = 12;

    static void Put(Actors::ActorEntity& actor, Vec3 position) {
        actor.Motor().Teleport(position, noRotation, true);
        Step(framesForRegions);
    }
};

} // namespace Marovane::World
