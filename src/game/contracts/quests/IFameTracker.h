/*
 * Keeps a fame level for each actor and offers a separate event for announcing changes. The event
 * carries no arguments, so a listener has to read the levels again to learn what changed. The
 * default tracker drops increments and reports zero for every actor.
 */
#pragma once

#include "engine/base/Event.h"
#include "game/contracts/actors/ActorId.h"
#include "game/core/injection/Alias.h"

#include <map>

namespace Marovane {

/// How famous the player is with each actor.
class IFameTracker {
public:
    virtual ~IFameTracker() = default;

    /// Throws std::logic_error from a tracker that keeps no table.
    virtual std::map<ActorId, float>& FameLevels() = 0;

    virtual void IncrementFame(ActorId actor, float amount) = 0;
    virtual void IncrementAllFame(float amount) = 0;
    virtual float GetCurrentLevelOfFame(ActorId actor) = 0;
};

class DefaultFameTracker : public IFameTracker {
public:
    // There is no table to refer to, so this throws instead of returning, unlike the other
    // defaults, which quietly do nothing.
    std::map<ActorId, float>& FameLevels() override { ThrowNoProvider<IFameTracker>(); }
    void IncrementFame(ActorId, float) override {}
    void IncrementAllFame(float) override {}
    float GetCurrentLevelOfFame(ActorId) override { return 0.0f; }
};

using FameTrackerAlias = ForwardingAlias<IFameTracker, DefaultFameTracker>;

class IFameTrackerChangeBroadcaster {
public:
    virtual ~IFameTrackerChangeBroadcaster() = default;

    Event<> onFameChanged;
};

// Adds nothing, but inherits a real event, so listeners can subscribe to the default as well.
class DefaultFameTrackerChangeBroadcaster : public IFameTrackerChangeBroadcaster {};

using FameTrackerChangeBroadcasterAlias =
    StatefulAlias<IFameTrackerChangeBroadcaster, DefaultFameTrackerChangeBroadcaster,
                  &IFameTrackerChangeBroadcaster::onFameChanged>;

} // namespace Marovane
