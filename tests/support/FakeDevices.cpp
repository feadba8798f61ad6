/*
 * Fills in SDL events by hand and pushes them on the queue, where they wait until the engine next
 * polls. Positions are turned from the bottom left origin to SDL's top left one on the way. The
 * controller works differently: it sets the state of a virtual joystick, and SDL makes the events
 * from that.
 */
#include "support/FakeDevices.h"

#include "engine/os/Window.h"

#include <stdexcept>

namespace Fake {
namespace {

Vec2 ScreenSize() {
    return Vec2(Engine::Window::Size());
}

// SDL gives touches as shares of the window, with y down. In a window of 800 by 600, (200, 150)
// becomes x = 0.25 and y = 1 - 0.25 = 0.75.
void PushFinger(Uint32 type, int finger, Vec2 position) {
    const Vec2 share = position / ScreenSize();
    SDL_Event event{
        .tfinger = {.type = type, .touchId = 1, .fingerId = finger, .x = share.x, .y = 1.0f - share.y}};
    // SDL copies the event, so a local one will do.
    SDL_PushEvent(&event);
}

// Mouse positions are whole pixels with y down: in a window 600 high, y = 150 becomes 450.
Engine::Vec2i ToWindow(Vec2 position) {
    return {position.x, ScreenSize().y - position.y};
}

void PushButton(Uint32 type, Vec2 position, int button, Uint32 mouse) {
    const Engine::Vec2i point = ToWindow(position);
    SDL_Event event{
        .button = {
            .type = type, .which = mouse, .button = static_cast<Uint8>(button), .x = point.x, .y = point.y}};
    SDL_PushEvent(&event);
}

void PushKey(Uint32 type, SDL_Scancode key, bool isRepeat) {
    // The key code follows from the scancode under the current layout. No text comes with a key;
    // that takes a call of Type.
    SDL_Event event{.key = {.type = type, .repeat = isRepeat, .keysym = {key, SDL_GetKeyFromScancode(key)}}};
    SDL_PushEvent(&event);
}

} // namespace

void FingerDown(int finger, Vec2 position) {
    PushFinger(SDL_FINGERDOWN, finger, position);
}

void FingerMove(int finger, Vec2 position) {
    PushFinger(SDL_FINGERMOTION, finger, position);
}

void FingerUp(int finger, Vec2 position) {
    PushFinger(SDL_FINGERUP, finger, position);
}

void MouseDown(Vec2 position, int button, Uint32 mouse) {
    PushButton(SDL_MOUSEBUTTONDOWN, position, button, mouse);
}

void MouseMove(Vec2 position) {
    const Engine::Vec2i point = ToWindow(position);
    // Only the position is given; the relative motion stays zero.
    SDL_Event event{.motion = {.type = SDL_MOUSEMOTION, .x = point.x, .y = point.y}};
    SDL_PushEvent(&event);
}

void MouseUp(Vec2 position, int button) {
    PushButton(SDL_MOUSEBUTTONUP, position, button, 0);
}

void Wheel(int notches) {
    SDL_Event event{.wheel = {.type = SDL_MOUSEWHEEL, .y = notches}};
    SDL_PushEvent(&event);
}

void KeyDown(SDL_Scancode key, bool isRepeat) {
    PushKey(SDL_KEYDOWN, key, isRepeat);
}

void KeyUp(SDL_Scancode key) {
    PushKey(SDL_KEYUP, key, false);
}

void Type(const char* text) {
    SDL_Event event{.text = {.type = SDL_TEXTINPUT}};
    // The event holds a fixed buffer, so longer text is cut to fit, with its terminator kept.
    SDL_strlcpy(event.text.text, text, sizeof event.text.text);
    SDL_PushEvent(&event);
}

void LoseFocus() {
    SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}};
    SDL_PushEvent(&event);
}

Controller::Controller() {
    // A test has no window with the focus.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");

    // With as many axes and buttons as a controller has, SDL's controller numbers serve directly
    // as joystick numbers. Attaching answers a device index, or -1 on failure, which cannot be
    // opened either, so the one check below covers both calls.
    joystick = SDL_JoystickOpen(SDL_JoystickAttachVirtual(
        SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0));
    if (!joystick)
        throw std::runtime_error(SDL_GetError());
}

void Controller::SetButton(SDL_GameControllerButton button, bool isDown) {
    SDL_JoystickSetVirtualButton(joystick, button, isDown);
}

void Controller::SetTrigger(SDL_GameControllerAxis trigger, bool isDown) {
    // A trigger rests at the lowest end of its axis. Zero would be a trigger pulled halfway.
    SDL_JoystickSetVirtualAxis(joystick, trigger, isDown ? SDL_JOYSTICK_AXIS_MAX : SDL_JOYSTICK_AXIS_MIN);
}

void Controller::SetLeftStick(Vec2 stick) {
    // Each part of the stick runs from -1 to 1 and is not clamped. SDL's y points down, so (0, 1)
    // is sent as -32767.
    const Vec2 raw = stick * static_cast<float>(SDL_JOYSTICK_AXIS_MAX);
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, static_cast<Sint16>(raw.x));
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, static_cast<Sint16>(-raw.y));
}

void Controller::SetRightStick(Vec2 stick) {
    const Vec2 raw = stick * static_cast<float>(SDL_JOYSTICK_AXIS_MAX);
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_RIGHTX, static_cast<Sint16>(raw.x));
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_RIGHTY, static_cast<Sint16>(-raw.y));
}

// May be called again, as the destructor does after a test has unplugged it.
void Controller::Unplug() {
    if (!joystick)
        return;

    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        // Detaching wants a device index, which can shift as devices come and go, so it is looked
        // up by the lasting instance id. That id is read from the open handle, so closing comes
        // last.
        if (SDL_JoystickGetDeviceInstanceID(index) == SDL_JoystickInstanceID(joystick))
            SDL_JoystickDetachVirtual(index);
    }
    SDL_JoystickClose(joystick);
    joystick = nullptr;
}

} // namespace Fake
