#pragma once

#include "game/contracts/world/IActorRegionChangeBroadcaster.h"
#include "support/ActorStage.h"

namespace Marovane::World {

/// The actors' yard, ready for the world's own providers.
class WorldStage : public Actors::ActorStage {
protected:
    WorldStage() {}

    /// Long enough for the region tracker to test everybody.
    static constexpr int framesForRegions = 12;

    static void Put(Actors::ActorEntity& actor, Vec3 position) {
        actor.Motor().Teleport(position, noRotation, true);
        Step(framesForRegions);
    }
};

} // namespace Marovane::World
