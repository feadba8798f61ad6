#pragma once

#include "engine/scene/assets/Asset.h"
#include "game/contracts/input/IPlayerInput.h"

#include <memory>

namespace Marovane::InputManagement {

/// An authored way of making a player input, for targets that do not use the located one.
class PlayerInputConfig : public Asset {
public:
    virtual std::unique_ptr<IPlayerInput> Create() const = 0;
};

} // namespace Marovane::InputManagement
