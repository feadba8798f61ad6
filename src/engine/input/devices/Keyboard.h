#pragma once

#include "engine/input/InputDevice.h"
#include "engine/input/Key.h"

#include <array>

namespace Engine {

/// Keys by where they lie on a US keyboard. It hears nothing while a text field holds the TextFocus.
class Keyboard final : public InputDevice {
public:
    Keyboard();

    InputControl& operator[](Key key) const { return *keys[static_cast<std::size_t>(key)]; }

private:
    std::array<InputControl*, keyCount> keys{};
};

} // namespace Engine
