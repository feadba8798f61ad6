/*
 * Lets code that changes an inventory signal it, and code that shows items react through one event
 * without knowing the source.
 */
#pragma once

#include "engine/base/Event.h"
#include "game/core/injection/Alias.h"

namespace Marovane {

/// Tells whoever shows items that some inventory has changed.
class IInventoryChangeBroadcaster {
public:
    virtual ~IInventoryChangeBroadcaster() = default;

    Event<> onInventoryChanged;

    /// Raises onInventoryChanged.
    virtual void Invoke() = 0;
};

class DefaultInventoryChangeBroadcaster : public IInventoryChangeBroadcaster {
public:
    // Raises nothing, so this default never calls its subscribers.
    void Invoke() override {}
};

class InventoryChangeBroadcasterAlias final
    : public StatefulAlias<IInventoryChangeBroadcaster, DefaultInventoryChangeBroadcaster,
                           &IInventoryChangeBroadcaster::onInventoryChanged> {
public:
    // Instance() is asked at each call, so no target is kept here.
    void Invoke() override { Instance().Invoke(); }
};

} // namespace Marovane
