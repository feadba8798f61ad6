#pragma once

#include "engine/input/InputSystem.h"
#include "engine/input/actions/InputUser.h"

#include <span>

namespace Marovane::InputManagement {

/// One input user to whom every device belongs, present or plugged in later.
class ControlSchemeThingy : public virtual Trackable {
public:
    /// Activates the schemes in order, so the last one stays active.
    explicit ControlSchemeThingy(std::span<const ControlScheme> schemes);

    const InputUser& User() const { return user; }

private:
    void OnDeviceChange(InputDevice& device, DeviceChange change);

    InputUser user;
};

} // namespace Marovane::InputManagement
