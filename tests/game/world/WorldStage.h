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

    /// The items, a region tracker and a quest tracker whose states run as the story's do: what region triggers
    /// that move the story on need.
    void SpawnStoryTrackers() {
        SpawnYaml("{template: items/Providers}");
        SpawnYaml(R"(
components:
  - !MonoActorRegionTracker {}
  - !MonoQuestTracker
    stateProgressionOrder:
      [quests/States/Unstarted, quests/States/Offered, quests/States/Active, quests/States/Ready, quests/States/Done]
)");
    }

    static void Put(Actors::ActorEntity& actor, Vec3 position) {
        actor.Motor().Teleport(position, noRotation, true);
        Step(framesForRegions);
    }
};

} // namespace Marovane::World
