#pragma once

#include "engine/input/actions/InputBinding.h"

#include <algorithm>

namespace Engine {

/// The devices and the control scheme of one player.
class InputUser {
public:
    void Pair(InputDevice& device) {
        Unpair(device);
        devices.emplace_back(&device);
    }

    void Unpair(const InputDevice& device) {
        std::erase_if(devices, [&](const auto& paired) { return paired.Get() == &device; });
    }

    void ActivateControlScheme(const ControlScheme& scheme) { group = scheme.bindingGroup; }

    /// Restricts an asset to this player.
    BindingFilter Filter() const { return {group, devices}; }

private:
    std::optional<std::string> group;
    std::vector<Handle<InputDevice>> devices;
};

} // namespace Engine
