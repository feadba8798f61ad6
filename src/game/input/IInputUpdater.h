#pragma once

#include "engine/base/Event.h"
#include "engine/base/Handle.h"

namespace Marovane::InputManagement {

/// Marks where each input update begins and ends, and passes on its own lifecycle to the input readers.
class IInputUpdater : public virtual Trackable {
public:
    virtual ~IInputUpdater() = default;

    Event<> onBeforeUpdate;
    Event<> onAfterUpdate;
    Event<> onEnable;
    Event<> onDisable;
    Event<> onDestroy;
};

} // namespace Marovane::InputManagement
