#pragma once

#include "game/contracts/world/IActorRegionChangeBroadcaster.h"

#include <span>

/// Each Subscribe reports, through `onEnter`, who is inside already. The actors and regions that it is given
/// narrow only that report: later events are not filtered.
namespace Marovane::ActorRegionChangeBroadcasterExts {

using Callback = Delegate<void(IActor&, RegionId)>;

void Subscribe(IActorRegionChangeBroadcaster& broadcaster, const Callback& onEnter);
void Subscribe(IActorRegionChangeBroadcaster& broadcaster, const Callback& onEnter, const Callback& onLeave);
void Subscribe(IActorRegionChangeBroadcaster& broadcaster, const Callback& onEnter, const Callback& onLeave,
               std::span<const RegionId> regions);
void Subscribe(IActorRegionChangeBroadcaster& broadcaster, const Callback& onEnter, const Callback& onLeave,
               std::span<const ActorId> actors, std::span<const RegionId> regions);
void Subscribe(IActorRegionChangeBroadcaster& broadcaster, const Callback& onEnter, const Callback& onLeave,
               ActorId actor, RegionId region);

void Unsubscribe(IActorRegionChangeBroadcaster& broadcaster, const Callback& onEnter);
void Unsubscribe(IActorRegionChangeBroadcaster& broadcaster, const Callback& onEnter,
                 const Callback& onLeave);

} // namespace Marovane::ActorRegionChangeBroadcasterExts
