#pragma once

#include "engine/base/Math.h"
#include "engine/input/Key.h"

/// Raw keys and buttons for cheats and debugging aids, outside the action maps. They are switched off on the
/// phone target, which this is: whatever the devices report, nothing is pressed.
namespace Marovane::InputManagement::DebugInput {

inline Vec2 MousePosition() {
    return Vec2(0.0f);
}

inline bool GetKey(Key) {
    return false;
}

inline bool GetKeyDown(Key) {
    return false;
}

inline bool GetKeyUp(Key) {
    return false;
}

inline bool GetMouseButton(int /*button*/) {
    return false;
}

inline bool GetMouseButtonDown(int /*button*/) {
    return false;
}

inline bool GetMouseButtonUp(int /*button*/) {
    return false;
}

} // namespace Marovane::InputManagement::DebugInput
