#pragma once

#include "engine/base/Math.h"

#include <SDL2/SDL.h>

/// Puts real events on SDL's queue, for the next frame to find. Positions are pixels from the bottom left.
namespace Fake {

using Engine::Vec2;

void FingerDown(int finger, Vec2 position);
void FingerMove(int finger, Vec2 position);
void FingerUp(int finger, Vec2 position);

void MouseDown(Vec2 position, int button = SDL_BUTTON_LEFT, Uint32 mouse = 0);
void MouseMove(Vec2 position);
void MouseUp(Vec2 position, int button = SDL_BUTTON_LEFT);
void Wheel(int notches);

void KeyDown(SDL_Scancode key, bool isRepeat = false);
void KeyUp(SDL_Scancode key);
void Type(const char* text);

void LoseFocus();

/// SDL's virtual joystick, plugged in as a game controller until it is unplugged or destroyed.
class Controller {
public:
    Controller();
    ~Controller() { Unplug(); }
    Controller(const Controller&) = delete;
    Controller& operator=(const Controller&) = delete;

    void SetButton(SDL_GameControllerButton button, bool isDown);
    void SetTrigger(SDL_GameControllerAxis trigger, bool isDown);

    /// y points up.
    void SetLeftStick(Vec2 stick);
    void SetRightStick(Vec2 stick);
    void Unplug();

private:
    SDL_Joystick* joystick = nullptr;
};

} // namespace Fake
