/*
 * Lets code listen for the quit through an event that is stored in the interface itself, so every
 * implementation carries its own.
 */
#pragma once

#include "engine/base/Event.h"
#include "game/core/injection/Alias.h"

namespace Marovane {

class IApplicationEventsBroadcaster {
public:
    virtual ~IApplicationEventsBroadcaster() = default;

    /// Raised once, before anything is torn down.
    Event<> onApplicationQuit;
};

// Adds no source for the event, so nothing here raises it.
class DefaultApplicationEventsBroadcaster : public IApplicationEventsBroadcaster {};

using ApplicationEventsBroadcasterAlias =
    StatefulAlias<IApplicationEventsBroadcaster, DefaultApplicationEventsBroadcaster,
                  &IApplicationEventsBroadcaster::onApplicationQuit>;

} // namespace Marovane
