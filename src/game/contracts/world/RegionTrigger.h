#pragma once

#include "game/contracts/world/IActorRegionChangeBroadcaster.h"

#include <vector>

namespace Marovane {

/// Passes on the comings and goings of some actors in some regions.
class RegionTrigger : public Trackable {
public:
    using Callback = Delegate<void(IActor&)>;

    struct Config {
        bool ignoreEnter = false;
        bool ignoreExit = false;
        bool isBlacklist = false; ///< Counts everybody but those in `filter`.
        std::vector<ActorId> filter;
        std::vector<RegionId> regions;
    };

    struct SimpleConfig {
        bool ignoreEnter = false;
        bool ignoreExit = false;
        bool isBlacklist = false;
        ActorId actor;
        RegionId region;
    };

    RegionTrigger(Callback onEnter, Callback onExit, Config config);
    RegionTrigger(Callback onEnter, Callback onExit, const SimpleConfig& config);

    bool IsEnabled() const { return isEnabled; }

    /// Whoever is inside already enters during this call.
    void Enable();
    /// Nobody is reported as leaving.
    void Disable();

private:
    bool Matches(const IActor& actor, RegionId region) const;
    void HandleEnter(IActor& actor, RegionId region);
    void HandleLeave(IActor& actor, RegionId region);

    Callback onEnter;
    Callback onExit;
    Config config;
    bool isEnabled = false;
};

} // namespace Marovane
