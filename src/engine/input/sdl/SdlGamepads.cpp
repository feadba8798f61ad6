/*
 * Opens controllers through SDL and turns their events into queued values of one Gamepad each.
 * Connections are keyed by SDL's instance id, which stays the same while a controller is plugged
 * in; events for an id without a connection are dropped. Sticks and direction buttons arrive in
 * halves, so a connection collects them in `parts` and queues the whole vector each time, while
 * triggers and other buttons go straight through.
 */
#include "engine/input/sdl/SdlGamepads.h"

#include "engine/base/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/input/actions/StandardBindings.h"
#include "engine/os/Window.h"

#include <SDL2/SDL.h>

namespace Engine {
namespace {

// Null for a button that is not in the table, which OnButton then ignores. The table is built on
// each call because it points into the given gamepad.
InputControl* FindButton(Gamepad& gamepad, int button) {
    const std::pair<int, InputControl*> buttons[] = {
        {SDL_CONTROLLER_BUTTON_A, &gamepad.buttonSouth},
        {SDL_CONTROLLER_BUTTON_B, &gamepad.buttonEast},
        {SDL_CONTROLLER_BUTTON_X, &gamepad.buttonWest},
        {SDL_CONTROLLER_BUTTON_Y, &gamepad.buttonNorth},
        {SDL_CONTROLLER_BUTTON_BACK, &gamepad.select},
        {SDL_CONTROLLER_BUTTON_START, &gamepad.start},
        {SDL_CONTROLLER_BUTTON_LEFTSTICK, &gamepad.leftStickPress},
        {SDL_CONTROLLER_BUTTON_RIGHTSTICK, &gamepad.rightStickPress},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, &gamepad.leftShoulder},
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, &gamepad.rightShoulder},
    };
    for (const auto& [code, control] : buttons) {
        if (code == button)
            return control;
    }
    return nullptr;
}

} // namespace

SdlGamepads::SdlGamepads(InputSystem& system) : system(system) {
    // By position rather than by label: A is then the lower button even on controllers that print
    // something else there, as buttonSouth needs.
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");

    // SDL would turn SIGINT into an event, which without a window no loop is waiting for.
    if (!Window::IsOpen())
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");

    // This starts SDL's event subsystem too, so the hint about signals has to be set before it.
    isAvailable = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!isAvailable) {
        Log::Warning("Gamepads are not available: {}", SDL_GetError());
        return;
    }

    // SDL announces these in events as well; Connect passes over those that it already has.
    for (int index = 0; index < SDL_NumJoysticks(); ++index)
        Connect(index);
}

SdlGamepads::~SdlGamepads() {
    for (const auto& [instance, connection] : connections)
        SDL_GameControllerClose(connection.controller);
    // SDL counts the starts of a subsystem, so only a start that succeeded is paired with a quit.
    if (isAvailable)
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlGamepads::OnEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
        // Here `which` is a device index; in the events below it is an instance id.
        return Connect(event.cdevice.which);
    case SDL_CONTROLLERDEVICEREMOVED:
        return Disconnect(event.cdevice.which);
    case SDL_CONTROLLERAXISMOTION:
        if (const auto found = connections.find(event.caxis.which); found != connections.end())
            found->second.OnAxis(event.caxis.axis,
                                 static_cast<float>(event.caxis.value) / SDL_JOYSTICK_AXIS_MAX);
        return;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        if (const auto found = connections.find(event.cbutton.which); found != connections.end())
            found->second.OnButton(event.cbutton.button, event.type == SDL_CONTROLLERBUTTONDOWN);
        return;
    }
}

// Clears the collected halves, not the devices. SDL reports only changes, so a stick held still
// through the reset counts as centred until it moves again.
void SdlGamepads::ForgetState() {
    for (auto& [instance, connection] : connections)
        connection.parts = {};
}

void SdlGamepads::Connect(int deviceIndex) {
    const SDL_JoystickID instance = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    if (!SDL_IsGameController(deviceIndex) || connections.contains(instance))
        return;

    if (SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex))
        connections.emplace(instance, Connection{controller, system.AddDevice<Gamepad>(), {}});
    else
        Log::Warning("Could not open a gamepad: {}", SDL_GetError());
}

// The entry leaves the map first and lives on in `removed`, which still has the handle to close.
// An unknown id gives an empty node, and nothing happens.
void SdlGamepads::Disconnect(std::int32_t instance) {
    if (const auto removed = connections.extract(instance)) {
        system.RemoveDevice(removed.mapped().gamepad);
        SDL_GameControllerClose(removed.mapped().controller);
    }
}

void SdlGamepads::Connection::OnAxis(int axis, float value) {
    // SDL's y points down. No stick rests exactly at its centre, hence the dead zone.
    const auto moveStick = [&](InputControl& control, Vec2& raw, bool isVertical) {
        (isVertical ? raw.y : raw.x) = isVertical ? -value : value;
        // The dead zone is given both halves, and `raw` stays unfiltered, so that a report of one
        // axis is joined to the true value of the other.
        gamepad.Queue(control, StickDeadzone().Apply(raw));
    };

    switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTX:
    case SDL_CONTROLLER_AXIS_LEFTY:
        return moveStick(gamepad.leftStick, parts.leftStick, axis == SDL_CONTROLLER_AXIS_LEFTY);
    case SDL_CONTROLLER_AXIS_RIGHTX:
    case SDL_CONTROLLER_AXIS_RIGHTY:
        return moveStick(gamepad.rightStick, parts.rightStick, axis == SDL_CONTROLLER_AXIS_RIGHTY);
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
        return gamepad.Queue(gamepad.leftTrigger, value);
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
        return gamepad.Queue(gamepad.rightTrigger, value);
    }
}

void SdlGamepads::Connection::OnButton(int button, bool isDown) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        return OnDpad(parts.dpadPositive.x, isDown);
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
        return OnDpad(parts.dpadPositive.y, isDown);
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        return OnDpad(parts.dpadNegative.x, isDown);
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        return OnDpad(parts.dpadNegative.y, isDown);
    }

    if (InputControl* control = FindButton(gamepad, button))
        gamepad.Queue(*control, isDown);
}

void SdlGamepads::Connection::OnDpad(float& part, bool isDown) {
    part = isDown ? 1.0f : 0.0f;
    // Opposite directions are stored apart, so that they cancel while both are held, and letting
    // go of left brings right back. Right and up give (1, 1), which at length one is about (0.71,
    // 0.71).
    gamepad.Queue(gamepad.dpad, Normalized(parts.dpadPositive - parts.dpadNegative));
}

} // namespace Engine
