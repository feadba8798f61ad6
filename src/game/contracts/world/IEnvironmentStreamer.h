#pragma once

#include "game/core/injection/Alias.h"

namespace Marovane {

/// Loads the scenery around the player.
class IEnvironmentStreamer {
public:
    virtual ~IEnvironmentStreamer() = default;

    virtual bool IsReady() const = 0;
    virtual void ForceUpdate() = 0;
};

/// Ready, so that a scene without streaming does not keep the curtains closed.
class DefaultEnvironmentStreamer : public IEnvironmentStreamer {
public:
    bool IsReady() const override { return true; }
    void ForceUpdate() override {}
};

using EnvironmentStreamerAlias = ForwardingAlias<IEnvironmentStreamer, DefaultEnvironmentStreamer>;

} // namespace Marovane
