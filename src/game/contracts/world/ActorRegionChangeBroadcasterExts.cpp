/*
 * Registers callbacks for actors entering and leaving regions, then reports through onEnter those
 * that are already inside, so that a late subscriber does not miss them. Lists of actors or
 * regions narrow this first report alone: later events reach the callbacks for any actor and
 * region, so a callback that cares must check both itself.
 */
#include "game/contracts/world/ActorRegionChangeBroadcasterExts.h"

#include "game/contracts/actors/IActorDictionary.h"
#include "game/core/injection/Inject.h"

namespace Marovane::ActorRegionChangeBroadcasterExts {
namespace {

void Listen(IActorRegionChangeBroadcaster& broadcaster, const Callback& onEnter, const Callback& onLeave) {
    broadcaster.onActorEnterRegion.Add(onEnter);
    broadcaster.onActorLeaveRegion.Add(onLeave);
}

} // namespace

void Subscribe(IActorRegionChangeBroadcaster& broadcaster, const Callback& onEnter) {
    broadcaster.onActorEnterRegion.Add(onEnter);
    broadcaster.PollCurrentState(onEnter, false);
}

void Subscribe(IActorRegionChangeBroadcaster& broadcaster, const Callback& onEnter, const Callback& onLeave) {
    Listen(broadcaster, onEnter, onLeave);
    broadcaster.PollCurrentState(onEnter, false);
}

void Subscribe(IActorRegionChangeBroadcaster& broadcaster, const Callback& onEnter, const Callback& onLeave,
               std::span<const RegionId> regions) {
    Listen(broadcaster, onEnter, onLeave);
    for (const RegionId region : regions)
        broadcaster.PollCurrentState(onEnter, region);
}

void Subscribe(IActorRegionChangeBroadcaster& broadcaster, const Callback& onEnter, const Callback& onLeave,
               std::span<const ActorId> actors, std::span<const RegionId> regions) {
    // onEnter can run before Subscribe returns, so whatever it uses must be ready by then.
    Listen(broadcaster, onEnter, onLeave);
    // Two regions and three actors make six checks, region by region; if either list is empty,
    // there is no first report.
    for (const RegionId region : regions) {
        for (const ActorId id : actors) {
            if (!broadcaster.IsActorInRegion(id, region))
                continue;
            // An actor that the dictionary cannot find is skipped, since onEnter needs a
            // reference.
            if (IActor* actor = Inject::Get<IActorDictionary>()->FindActor(id))
                onEnter(*actor, region);
        }
    }
}

void Subscribe(IActorRegionChangeBroadcaster& broadcaster, const Callback& onEnter, const Callback& onLeave,
               ActorId actor, RegionId region) {
    // The spans point at this function's own parameters, which suffices because the lists are read
    // only during the call.
    Subscribe(broadcaster, onEnter, onLeave, {&actor, 1}, {&region, 1});
}

void Unsubscribe(IActorRegionChangeBroadcaster& broadcaster, const Callback& onEnter) {
    // Matches the Subscribe that takes onEnter alone; after the others, onLeave would stay
    // registered.
    broadcaster.onActorEnterRegion.Remove(onEnter);
}

void Unsubscribe(IActorRegionChangeBroadcaster& broadcaster, const Callback& onEnter,
                 const Callback& onLeave) {
    broadcaster.onActorEnterRegion.Remove(onEnter);
    broadcaster.onActorLeaveRegion.Remove(onLeave);
}

} // namespace Marovane::ActorRegionChangeBroadcasterExts
