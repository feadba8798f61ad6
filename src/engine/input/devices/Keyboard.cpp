/*
 * Adds a button for each key, stored at the key's number for operator[].
 */
#include "engine/input/devices/Keyboard.h"

namespace Engine {

Keyboard::Keyboard() : InputDevice("Keyboard") {
    for (std::size_t index = 0; index < keyCount; ++index)
        keys[index] = &AddButton(std::string(KeyName(static_cast<Key>(index))));
}

} // namespace Engine
