#pragma once

#include "game/actors/ActorEntity.h"
#include "game/contracts/world/IActorHomeTracker.h"
#include "game/contracts/world/IActorRegionChangeTracker.h"
#include "game/core/injection/InjectObject.h"
#include "support/ServicesFixture.h"

#include <map>
#include <set>

namespace Marovane::Actors {

/// Stands in for the town: a home for whoever is given one, and a list of who is being tracked.
class StageWorld final : public InjectObject,
                         public IActorHomeTracker,
                         public DefaultActorRegionChangeTracker {
public:
    StageWorld();

    std::shared_ptr<IActorHome> GetHome(ActorId actor) override;
    std::shared_ptr<IActorHome> GetHomeAtPhase(ActorId actor, const DayCyclePhaseDefinition&) override {
        return GetHome(actor);
    }

    bool IsAvailable() const override { return true; }
    void RegisterActor(IActor& actor) override { tracked.insert(actor.Id()); }
    void DeregisterActor(IActor& actor) override { tracked.erase(actor.Id()); }

    std::map<ActorId, Vec3> homes;
    std::set<ActorId> tracked;
};

/// The game's own people and providers in a yard of 20 by 20, with a real navigation mesh. A wall lies across
/// its middle, from x = -3 to 3, and an island that cannot be reached at x = 16.
class ActorStage : public ServicesFixture {
protected:
    ActorStage();

    /// On a template of data/ in place of the yard, as "town/Scenery", the town without its people.
    explicit ActorStage(const std::string& ground);

    /// Builds the yard and its providers in the active scene.
    static void BuildYard();

    /// A template of data/people, such as "Player" or "townspeople/Pia". It has no will of its own, and is hidden until the career
    /// begins.
    static ActorEntity& Place(const std::string& person, Vec3 position);

    /// Loads the save, or begins a career without one, and lets the actors appear.
    static void BeginCareer(std::span<const std::uint8_t> save = {});

    std::unique_ptr<StageWorld> world;
};

} // namespace Marovane::Actors
