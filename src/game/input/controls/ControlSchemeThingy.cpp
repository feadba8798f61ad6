/*
 * Pairs one input user with the devices present at construction, then keeps the pairing in step
 * through the device change event.
 */
#include "game/input/controls/ControlSchemeThingy.h"

namespace Marovane::InputManagement {

ControlSchemeThingy::ControlSchemeThingy(std::span<const ControlScheme> schemes) {
    InputSystem& input = InputSystem::Get();
    input.onDeviceChange.Add(this, &ControlSchemeThingy::OnDeviceChange);

    for (const auto& device : input.Devices())
        user.Pair(*device);
    for (const ControlScheme& scheme : schemes)
        user.ActivateControlScheme(scheme);
}

void ControlSchemeThingy::OnDeviceChange(InputDevice& device, DeviceChange change) {
    // Every change other than Added unpairs the device, not just its removal.
    if (change == DeviceChange::Added)
        user.Pair(device);
    else
        user.Unpair(device);
}

} // namespace Marovane::InputManagement
