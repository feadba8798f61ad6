#pragma once

#include "game/contracts/world/IActorHome.h"
#include "game/contracts/world/IGameTime.h"
#include "game/saving/Marshallable.h"

#include <map>

namespace Marovane::World {

using HomesByActor = std::map<ActorId, HomeId>;
using HomesByPhase = std::map<DayCyclePhaseId, HomesByActor>;

/// Saves a table of homes, which must outlive it. Loading merges into the table and removes nothing.
class HomeTrackerMarshalable final : public Saving::MarshallableObject {
public:
    explicit HomeTrackerMarshalable(HomesByPhase& associations);

    void Marshal(IDataObjectMarshaller& marshal) override;

private:
    HomesByPhase& associations;
};

} // namespace Marovane::World
