/*
 * Declares three interfaces around actor homes: one finds the home of an actor, now or at a given
 * phase, one finds the home that an id stands for, and one assigns a home to an actor for a phase.
 * Each is paired with a default implementation, and an alias is built from the pair. The defaults
 * of the two lookups end in ThrowNoProvider, whereas the default of the setter does nothing.
 */
#pragma once

#include "game/contracts/world/IActorHome.h"
#include "game/contracts/world/IGameTime.h"
#include "game/core/injection/Alias.h"

#include <memory>

namespace Marovane {

/// The home of each actor. Never null: an actor without one gets the null home.
class IActorHomeTracker {
public:
    virtual ~IActorHomeTracker() = default;

    virtual std::shared_ptr<IActorHome> GetHome(ActorId actor) = 0;
    virtual std::shared_ptr<IActorHome> GetHomeAtPhase(ActorId actor,
                                                       const DayCyclePhaseDefinition& dayCyclePhase) = 0;
};

class DefaultActorHomeTracker : public IActorHomeTracker {
public:
    // No return follows the call, so it must not come back. An empty pointer here would break the
    // promise that an actor's home is never null.
    std::shared_ptr<IActorHome> GetHome(ActorId) override { ThrowNoProvider<IActorHomeTracker>(); }
    std::shared_ptr<IActorHome> GetHomeAtPhase(ActorId, const DayCyclePhaseDefinition&) override {
        ThrowNoProvider<IActorHomeTracker>();
    }
};

using ActorHomeTrackerAlias = ForwardingAlias<IActorHomeTracker, DefaultActorHomeTracker>;

class IHomeDictionary {
public:
    virtual ~IHomeDictionary() = default;

    virtual std::shared_ptr<IActorHome> GetHome(HomeId id) = 0;
};

class DefaultHomeDictionary : public IHomeDictionary {
public:
    std::shared_ptr<IActorHome> GetHome(HomeId) override { ThrowNoProvider<IHomeDictionary>(); }
};

using HomeDictionaryAlias = ForwardingAlias<IHomeDictionary, DefaultHomeDictionary>;

class IDayPhaseHomeSetter {
public:
    virtual ~IDayPhaseHomeSetter() = default;

    virtual void SetHomeForActorAtPhase(DayCyclePhaseId dayPhase, ActorId actor, HomeId home) = 0;
};

class DefaultDayPhaseHomeSetter : public IDayPhaseHomeSetter {
public:
    // Drops the assignment without a word, unlike the lookups, so a caller gets no sign that
    // nothing was stored.
    void SetHomeForActorAtPhase(DayCyclePhaseId, ActorId, HomeId) override {}
};

using DayPhaseHomeSetterAlias = ForwardingAlias<IDayPhaseHomeSetter, DefaultDayPhaseHomeSetter>;

} // namespace Marovane
