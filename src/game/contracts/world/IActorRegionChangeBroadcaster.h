/*
 * Reports the whereabouts of actors in two ways: two events tell of changes, and the polls and
 * IsActorInRegion tell of the present state. With the default implementation nobody is in any
 * region. The alias passes each call on to Instance(), so callers need not know which
 * implementation answers.
 */
#pragma once

#include "engine/base/Event.h"
#include "game/contracts/actors/IActor.h"
#include "game/contracts/world/RegionId.h"
#include "game/core/injection/Alias.h"

#include <functional>

namespace Marovane {

/// Tells which actors are in which regions.
class IActorRegionChangeBroadcaster {
public:
    using OnActorInRegion = std::function<void(IActor&, RegionId)>;

    virtual ~IActorRegionChangeBroadcaster() = default;

    // The events carry changes only; a listener that also needs those already inside has to poll
    // for them.
    Event<IActor&, RegionId> onActorEnterRegion;
    Event<IActor&, RegionId> onActorLeaveRegion;

    /// Calls back, before returning, for each actor and each region that it is in.
    virtual void PollCurrentState(const OnActorInRegion& callback, bool forceRecalculate) = 0;

    /// The same, for one region.
    virtual void PollCurrentState(const OnActorInRegion& callback, RegionId region) = 0;

    virtual bool IsActorInRegion(ActorId actor, RegionId region) = 0;
};

class DefaultActorRegionChangeBroadcaster : public IActorRegionChangeBroadcaster {
public:
    // Never runs the callback, so a subscriber that polls for those already inside simply hears of
    // nobody.
    void PollCurrentState(const OnActorInRegion&, bool) override {}
    void PollCurrentState(const OnActorInRegion&, RegionId) override {}
    bool IsActorInRegion(ActorId, RegionId) override { return false; }
};

// Both events are handed to StatefulAlias as member pointers, because they are data members and an
// overriding method cannot forward those. The virtual calls are forwarded one by one below.
class ActorRegionChangeBroadcasterAlias final
    : public StatefulAlias<IActorRegionChangeBroadcaster, DefaultActorRegionChangeBroadcaster,
                           &IActorRegionChangeBroadcaster::onActorEnterRegion,
                           &IActorRegionChangeBroadcaster::onActorLeaveRegion> {
public:
    void PollCurrentState(const OnActorInRegion& callback, bool forceRecalculate) override {
        Instance().PollCurrentState(callback, forceRecalculate);
    }
    void PollCurrentState(const OnActorInRegion& callback, RegionId region) override {
        Instance().PollCurrentState(callback, region);
    }
    bool IsActorInRegion(ActorId actor, RegionId region) override {
        return Instance().IsActorInRegion(actor, region);
    }
};

} // namespace Marovane
