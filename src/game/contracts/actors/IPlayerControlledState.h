#pragma once

#include "game/core/injection/Alias.h"

namespace Marovane {

class IPlayerControlledState {
public:
    virtual ~IPlayerControlledState() = default;

    /// Whether the player is free to walk about, rather than talking, painting or in a menu.
    virtual bool IsCurrentState() const = 0;
};

class DefaultPlayerControlledState : public IPlayerControlledState {
public:
    bool IsCurrentState() const override { return true; }
};

using PlayerControlledStateAlias = ForwardingAlias<IPlayerControlledState, DefaultPlayerControlledState>;

} // namespace Marovane
