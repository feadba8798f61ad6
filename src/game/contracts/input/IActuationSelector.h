#pragma once

#include "game/core/injection/Alias.h"

namespace Marovane {

enum class ActuationScheme { Gamepad = 0, PointClick = 1, Touch = 2 };

/// Tells which family of devices the player is using.
class IActuationSelector {
public:
    virtual ~IActuationSelector() = default;

    virtual ActuationScheme Current() = 0;
};

class DefaultActuationSelector final : public IActuationSelector {
public:
    ActuationScheme Current() override { return ActuationScheme::PointClick; }
};

using ActuationSelectorAlias = ForwardingAlias<IActuationSelector, DefaultActuationSelector>;

} // namespace Marovane
