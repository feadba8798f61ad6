#pragma once

#include "engine/base/Handle.h"
#include "engine/input/InputDevice.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {

/// Ties an action to a control, or to a composite of several, as the asset writes it.
struct InputBinding {
    std::string name; ///< Of a composite, or of the part that this is.
    std::string path; ///< "<Layout>/control", or the composite's registered name.
    std::string processor;
    std::string interaction;
    std::vector<std::string> groups; ///< The control schemes that it belongs to.
    std::vector<InputBinding> parts; ///< Empty unless it is a composite.
};

/// Narrows what the bindings of an asset resolve to. By default everything is live.
struct BindingFilter {
    std::optional<std::string> group;                        ///< Only bindings of this scheme.
    std::optional<std::vector<Handle<InputDevice>>> devices; ///< Only controls of these devices.
};

/// A named set of devices that a player might hold.
struct ControlScheme {
    struct Device {
        std::string devicePath;
        bool isOptional = false;
    };

    std::string name;
    std::string bindingGroup;
    std::vector<Device> devices;
};

} // namespace Engine
