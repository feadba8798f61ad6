#pragma once

#include "engine/input/devices/Gamepad.h"

#include <cstdint>
#include <map>

union SDL_Event;
struct _SDL_GameController;

namespace Engine {

class InputSystem;

/// Keeps one Gamepad in the input system for each controller that is plugged in, and feeds it.
class SdlGamepads {
public:
    explicit SdlGamepads(InputSystem& system);
    ~SdlGamepads();
    SdlGamepads(const SdlGamepads&) = delete;
    SdlGamepads& operator=(const SdlGamepads&) = delete;

    void OnEvent(const SDL_Event& event);

    /// After the devices were reset, so that the next motion does not bring back half of an old one.
    void ForgetState();

private:
    /// SDL reports one axis or button at a time, and the device takes whole vectors.
    struct Parts {
        Vec2 leftStick{0.0f};
        Vec2 rightStick{0.0f};
        Vec2 dpadPositive{0.0f}; ///< Right and up.
        Vec2 dpadNegative{0.0f}; ///< Left and down.
    };

    struct Connection {
        _SDL_GameController* controller;
        Gamepad& gamepad;
        Parts parts;

        void OnAxis(int axis, float value);
        void OnButton(int button, bool isDown);
        void OnDpad(float& part, bool isDown);
    };

    void Connect(int deviceIndex);
    void Disconnect(std::int32_t instance);

    InputSystem& system;
    std::map<std::int32_t, Connection> connections;
    bool isAvailable = false;
};

} // namespace Engine
