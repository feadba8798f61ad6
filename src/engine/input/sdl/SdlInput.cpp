#include "engine/input/sdl/SdlInput.h"

#include "engine/input/InputSystem.h"
#include "engine/os/Application.h"
#include "engine/os/Window.h"

#include <SDL2/SDL.h>

#include <limits>

namespace Engine {
namespace {

constexpr Touchscreen::ContactId mouseContact = std::numeric_limits<Touchscreen::ContactId>::min();

/// From shares of the window, counted from its top left, to drawable pixels inside it.
Vec2 ShareToPixels(Vec2 share) {
    const Vec2 clamped = glm::clamp(share, 0.0f, 1.0f);
    return Vec2(clamped.x, 1.0f - clamped.y) * Vec2(Window::Size());
}

/// From the window's units, which on a HiDPI display are larger than pixels.
Vec2 UnitsToPixels(Vec2 units) {
    const Vec2 size = Window::Size();
    const Vec2 fromTopLeft = units * Window::PixelsPerUnit();
    return glm::clamp(Vec2(fromTopLeft.x, size.y - fromTopLeft.y), Vec2(0.0f), size);
}

Key NthKey(Key first, int offset) {
    return static_cast<Key>(static_cast<int>(first) + offset);
}

Key KeyAt(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
        return NthKey(Key::A, code - SDL_SCANCODE_A);
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9)
        return NthKey(Key::Digit1, code - SDL_SCANCODE_1);
    if (code >= SDL_SCANCODE_KP_1 && code <= SDL_SCANCODE_KP_9)
        return NthKey(Key::Numpad1, code - SDL_SCANCODE_KP_1);

    constexpr std::pair<SDL_Scancode, Key> others[] = {
        {SDL_SCANCODE_0, Key::Digit0},
        {SDL_SCANCODE_KP_0, Key::Numpad0},
        {SDL_SCANCODE_SPACE, Key::Space},
        {SDL_SCANCODE_RETURN, Key::Enter},
        {SDL_SCANCODE_KP_ENTER, Key::NumpadEnter},
        {SDL_SCANCODE_ESCAPE, Key::Escape},
        {SDL_SCANCODE_AC_BACK, Key::Escape},
        {SDL_SCANCODE_TAB, Key::Tab},
        {SDL_SCANCODE_BACKSPACE, Key::Backspace},
        {SDL_SCANCODE_DELETE, Key::Delete},
        {SDL_SCANCODE_INSERT, Key::Insert},
        {SDL_SCANCODE_HOME, Key::Home},
        {SDL_SCANCODE_END, Key::End},
        {SDL_SCANCODE_PAGEUP, Key::PageUp},
        {SDL_SCANCODE_PAGEDOWN, Key::PageDown},
        {SDL_SCANCODE_LEFT, Key::LeftArrow},
        {SDL_SCANCODE_RIGHT, Key::RightArrow},
        {SDL_SCANCODE_UP, Key::UpArrow},
        {SDL_SCANCODE_DOWN, Key::DownArrow},
    };
    for (const auto& [scancode, key] : others) {
        if (scancode == code)
            return key;
    }
    return Key::None;
}

/// The key by what is printed on it, as far as that is a Latin letter.
Key KeyMeaning(const SDL_Keysym& symbol) {
    if (symbol.sym >= SDLK_a && symbol.sym <= SDLK_z)
        return NthKey(Key::A, symbol.sym - SDLK_a);
    return KeyAt(symbol.scancode);
}

/// A laptop's touchpad reports fingers too, but they are not on the screen.
bool IsTouchpad(SDL_TouchID device) {
    // Asked about a device that it does not know, SDL resets them all.
    for (int index = 0; index < SDL_GetNumTouchDevices(); ++index) {
        if (SDL_GetTouchDevice(index) == device)
            return SDL_GetTouchDeviceType(device) != SDL_TOUCH_DEVICE_DIRECT;
    }
    return false;
}

} // namespace

SdlInput::SdlInput(InputSystem& system) : system(system), gamepads(system) {
    // A drag goes on outside the window, and its release is not lost there.
    SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "1");

    // SDL starts with it on, which lets an input method swallow the hotkeys.
    SDL_StopTextInput();

    Application::OnSystemEvent().Add(this, &SdlInput::OnEvent);
    Window::OnResized().Add(this, &SdlInput::OnWindowResized);
}

void SdlInput::PlaceInputMethod(const Rect& caret) {
    const Vec2 topLeft = Vec2(caret.x, Vec2(Window::Size()).y - caret.Max().y) / Window::PixelsPerUnit();
    const Vec2 size = caret.Size() / Window::PixelsPerUnit();

    SDL_Rect rect{RoundToInt(topLeft.x), RoundToInt(topLeft.y), RoundToInt(size.x), RoundToInt(size.y)};
    SDL_SetTextInputRect(&rect);
}

void SdlInput::OnEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        return OnFinger(event);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        return OnMouseButton(event);
    case SDL_MOUSEMOTION:
        return OnMouseMotion(event);
    case SDL_MOUSEWHEEL:
        return OnMouseWheel(event);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        return OnKey(event);
    case SDL_TEXTINPUT:
    case SDL_TEXTEDITING:
        return OnText(event);
    case SDL_APP_WILLENTERBACKGROUND:
        return ReleaseEverything();
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            ReleaseEverything();
        return;
    default:
        return gamepads.OnEvent(event);
    }
}

void SdlInput::OnFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    Touchscreen& touchscreen = system.GetTouchscreen();
    if (finger.touchId == SDL_MOUSE_TOUCHID || IsTouchpad(finger.touchId) || touchscreen.IsDown(mouseContact))
        return;

    const Vec2 position = ShareToPixels({finger.x, finger.y});
    if (event.type == SDL_FINGERDOWN)
        touchscreen.BeginTouch(finger.fingerId, position);
    else if (event.type == SDL_FINGERMOTION)
        touchscreen.MoveTouch(finger.fingerId, position);
    else
        touchscreen.EndTouch(finger.fingerId, position);
}

void SdlInput::OnMouseButton(const SDL_Event& event) {
    if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
        return;

    Touchscreen& touchscreen = system.GetTouchscreen();
    mouseUnits = Vec2(event.button.x, event.button.y);
    const Vec2 position = UnitsToPixels(*mouseUnits);
    system.GetMouse().SetHoverPosition(position);

    if (event.type == SDL_MOUSEBUTTONUP)
        touchscreen.EndTouch(mouseContact, position);
    else if (!touchscreen.IsAnyDown() || touchscreen.IsDown(mouseContact))
        touchscreen.BeginTouch(mouseContact, position);
}

void SdlInput::OnMouseMotion(const SDL_Event& event) {
    if (event.motion.which == SDL_TOUCH_MOUSEID)
        return;

    mouseUnits = Vec2(event.motion.x, event.motion.y);
    const Vec2 position = UnitsToPixels(*mouseUnits);
    system.GetMouse().SetHoverPosition(position);
    system.GetTouchscreen().MoveTouch(mouseContact, position);
}

void SdlInput::OnMouseWheel(const SDL_Event& event) {
    const SDL_MouseWheelEvent& wheel = event.wheel;
    if (wheel.which == SDL_TOUCH_MOUSEID)
        return;

    // A touchpad or a free-spinning wheel turns by fractions of a notch.
    const Vec2 precise(wheel.preciseX, wheel.preciseY);
    system.GetMouse().QueueScroll(precise != Vec2(0.0f) ? precise : Vec2(wheel.x, wheel.y));
}

void SdlInput::OnKey(const SDL_Event& event) {
    const SDL_Keysym& symbol = event.key.keysym;
    const bool isDown = event.type == SDL_KEYDOWN;

    if (system.textFocus) {
        if (const Key key = KeyMeaning(symbol); isDown && key != Key::None) {
            system.queuedTextEvents.push_back({.kind = TextEvent::Kind::KeyPress,
                                               .key = key,
                                               .shift = (symbol.mod & KMOD_SHIFT) != 0,
                                               .control = (symbol.mod & KMOD_CTRL) != 0});
        }
        return;
    }

    // Repeats are dropped, or the Enter that has just closed a text field would go on to press a button.
    Keyboard& keyboard = system.GetKeyboard();
    if (const Key key = KeyAt(symbol.scancode); key != Key::None && !event.key.repeat)
        keyboard.Queue(keyboard[key], isDown);
}

void SdlInput::OnText(const SDL_Event& event) {
    if (!system.textFocus)
        return;

    if (event.type == SDL_TEXTINPUT)
        system.queuedTextEvents.push_back({TextEvent::Kind::Text, event.text.text});
    else
        system.queuedTextEvents.push_back({TextEvent::Kind::Composition, event.edit.text, event.edit.start});
}

// What a held finger or button was on has moved, or turned, under it: going on would lay the rest of a stroke
// from where it was to whatever now lies under the pointer, a line that the hand never drew. So the touches end
// where they were, as when the window loses the focus, and the mouse is where the desktop keeps it, at the same
// place from the window's top left.
void SdlInput::OnWindowResized() {
    system.GetTouchscreen().QueueReset();
    if (mouseUnits)
        system.GetMouse().SetHoverPosition(UnitsToPixels(*mouseUnits));
}

// The releases go to whichever window has the focus now, and would never arrive.
void SdlInput::ReleaseEverything() {
    for (const auto& device : system.Devices())
        device->QueueReset();
    gamepads.ForgetState();
}

} // namespace Engine
