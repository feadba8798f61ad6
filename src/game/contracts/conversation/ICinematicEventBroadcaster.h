#pragma once

#include "game/core/IReferable.h"
#include "game/core/IdentityAsset.h"
#include "game/core/injection/Alias.h"
#include "game/core/messaging/Waitable.h"

namespace Marovane {

struct CinematicEventId : Identifier<CinematicEventId> {
    using Identifier::Identifier;
};

class CinematicEventDefinition : public IdentityAsset<CinematicEventId> {};

class ICinematicEventReceiver : public virtual IReferable {
public:
    /// Plays this receiver's share of the event. Not `OnStart`, which every component already has.
    virtual WaitablePtr<> OnEventStart() = 0;
};

/// Starts staged moments by id. A receiver added while there is no provider is lost.
class ICinematicEventBroadcaster {
public:
    virtual ~ICinematicEventBroadcaster() = default;

    virtual WaitablePtr<> StartEvent(CinematicEventId eventId) = 0;
    virtual void AddReceiver(CinematicEventId eventId, ICinematicEventReceiver& receiver) = 0;
    virtual void RemoveReceiver(CinematicEventId eventId, ICinematicEventReceiver& receiver) = 0;
};

class DefaultCinematicEventBroadcaster : public ICinematicEventBroadcaster {
public:
    WaitablePtr<> StartEvent(CinematicEventId) override { return Waitable<>::Done(); }
    void AddReceiver(CinematicEventId, ICinematicEventReceiver&) override {}
    void RemoveReceiver(CinematicEventId, ICinematicEventReceiver&) override {}
};

using CinematicEventBroadcasterAlias =
    ForwardingAlias<ICinematicEventBroadcaster, DefaultCinematicEventBroadcaster>;

} // namespace Marovane
