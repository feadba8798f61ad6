/*
 * Narrows the broadcaster's events to the configured actors and regions. Enable subscribes two
 * handlers, and the lists it passes along limit only the initial report. Every event, early or
 * late, therefore goes through HandleEnter or HandleLeave, where the ignore flags and Matches
 * decide whether the owner's callback runs.
 */
#include "game/contracts/world/RegionTrigger.h"

#include "game/contracts/world/ActorRegionChangeBroadcasterExts.h"
#include "game/core/injection/Inject.h"

namespace Marovane {

namespace Exts = ActorRegionChangeBroadcasterExts;

RegionTrigger::RegionTrigger(Callback onEnter, Callback onExit, Config config)
    : onEnter(std::move(onEnter)), onExit(std::move(onExit)), config(std::move(config)) {}

// Wraps the one actor and the one region in lists of one. A default id is still an entry to
// compare with, not a wildcard.
RegionTrigger::RegionTrigger(Callback onEnter, Callback onExit, const SimpleConfig& config)
    : RegionTrigger(
          std::move(onEnter), std::move(onExit),
          Config{
              config.ignoreEnter, config.ignoreExit, config.isBlacklist, {config.actor}, {config.region}}) {}

void RegionTrigger::Enable() {
    // The flag goes up before the subscription, because Subscribe reports those inside during the
    // call. An Enable made from such a callback returns here and does not subscribe twice.
    if (std::exchange(isEnabled, true))
        return;

    auto& broadcaster = *Inject::Get<IActorRegionChangeBroadcaster>();
    const Exts::Callback enter(this, &RegionTrigger::HandleEnter);
    const Exts::Callback leave(this, &RegionTrigger::HandleLeave);
    // A blacklist must not pass its filter on: the report would then cover just the listed actors,
    // the very ones to leave out. Without it everybody in the regions is reported, and Matches
    // drops the listed ones.
    if (config.isBlacklist)
        Exts::Subscribe(broadcaster, enter, leave, config.regions);
    else
        Exts::Subscribe(broadcaster, enter, leave, config.filter, config.regions);
}

void RegionTrigger::Disable() {
    isEnabled = false;
    // The delegates are built anew, so removal depends on the same object and method comparing
    // equal to what Enable added.
    Exts::Unsubscribe(*Inject::Get<IActorRegionChangeBroadcaster>(), {this, &RegionTrigger::HandleEnter},
                      {this, &RegionTrigger::HandleLeave});
}

bool RegionTrigger::Matches(const IActor& actor, RegionId region) const {
    const bool isListed = std::ranges::count(config.filter, actor.Id()) > 0;
    // With actor A in the filter and the region listed, A passes a whitelist (true != false) but
    // not a blacklist (true != true); an unlisted B gets the opposite. An empty filter thus admits
    // nobody, or everybody as a blacklist, and an empty region list admits nothing.
    return std::ranges::count(config.regions, region) > 0 && isListed != config.isBlacklist;
}

void RegionTrigger::HandleEnter(IActor& actor, RegionId region) {
    if (!config.ignoreEnter && Matches(actor, region))
        onEnter(actor);
}

void RegionTrigger::HandleLeave(IActor& actor, RegionId region) {
    if (!config.ignoreExit && Matches(actor, region))
        onExit(actor);
}

} // namespace Marovane
