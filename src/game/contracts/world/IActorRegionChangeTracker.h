#pragma once

#include "engine/base/Log.h"
#include "game/contracts/world/RegionId.h"
#include "game/core/injection/Alias.h"

namespace Marovane {

class IActor;
class IRegionVolume;

/// One of the volumes that make up a region. The volume must be deregistered before it dies.
struct RegionVolumeConfig {
    RegionId regionId;
    IRegionVolume* volume = nullptr;
    bool isEntry = false;
    bool isExit = false;
};

/// Where actors and volumes register to be tested against each other.
class IActorRegionChangeTracker {
public:
    virtual ~IActorRegionChangeTracker() = default;

    virtual bool IsAvailable() const = 0;

    virtual void RegisterActor(IActor& actor) = 0;

    /// Raises no leave events.
    virtual void DeregisterActor(IActor& actor) = 0;

    virtual void RegisterVolume(const RegionVolumeConfig& config) = 0;
    virtual void DeregisterVolume(const RegionVolumeConfig& config) = 0;
};

class DefaultActorRegionChangeTracker : public IActorRegionChangeTracker {
public:
    bool IsAvailable() const override { return false; }
    void RegisterActor(IActor&) override { Warn(); }
    void DeregisterActor(IActor&) override { Warn(); }
    void RegisterVolume(const RegionVolumeConfig&) override { Warn(); }
    void DeregisterVolume(const RegionVolumeConfig&) override { Warn(); }

private:
    static void Warn() { Log::Warning("RegionTracking not active"); }
};

using ActorRegionChangeTrackerAlias =
    ForwardingAlias<IActorRegionChangeTracker, DefaultActorRegionChangeTracker>;

} // namespace Marovane
