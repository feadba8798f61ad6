#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Handle.h"
#include "engine/input/sdl/SdlGamepads.h"

#include <optional>

union SDL_Event;

namespace Engine {

class InputSystem;

/// Turns the window's events into the reports of the input system's devices. The left mouse button is a
/// finger like any other, except that the mouse and real fingers never touch at once.
class SdlInput : public virtual Trackable {
public:
    explicit SdlInput(InputSystem& system);

    /// Tells the input method where the caret is, in drawable pixels from the bottom left.
    static void PlaceInputMethod(const Rect& caret);

private:
    void OnEvent(const SDL_Event& event);
    void OnFinger(const SDL_Event& event);
    void OnMouseButton(const SDL_Event& event);
    void OnMouseMotion(const SDL_Event& event);
    void OnMouseWheel(const SDL_Event& event);
    void OnKey(const SDL_Event& event);
    void OnText(const SDL_Event& event);
    void OnWindowResized();
    void ReleaseEverything();

    InputSystem& system;
    SdlGamepads gamepads;

    /// Where the mouse last was, in window units from the top left. A pointer that does not move stays there
    /// while the window changes size, and so moves in the drawable's pixels, which count from the bottom left.
    std::optional<Vec2> mouseUnits;
};

} // namespace Engine
