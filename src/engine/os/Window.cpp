#include "engine/os/Window.h"

#include "engine/base/Global.h"
#include "engine/base/Product.h"
#include "engine/base/Time.h"
#include "engine/os/Application.h"

#include <SDL2/SDL.h>

namespace Engine::Window {
namespace {

constexpr Uint32 subsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;

/// An offscreen surface keeps the size it was made with, so it is made large enough for any playthrough.
const Vec2i offscreenSurfaceSize{2560, 1440};

struct State {
    static constexpr GlobalLifetime lifetime = GlobalLifetime::Device;

    ~State() {
        if (context)
            SDL_GL_DeleteContext(context);
        if (window)
            SDL_DestroyWindow(window);
        if (hasVideo)
            SDL_QuitSubSystem(subsystems);
    }

    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    Vec2i size = firstSize;
    Vec2i units = firstSize;
    Event<> onResized;
    bool hasVideo = false;
    bool isOffscreen = false;
    bool skipsDrawing = false;
    bool isPointerShown = true;
    float drawInterval = 0.0f;
    float lastDrawnAt = 0.0f;
    bool isThinnedOut = false;
};

void SetHints(Kind kind) {
    const std::string identifier(Product::identifier);
    setenv("SDL_VIDEO_X11_WMCLASS", identifier.c_str(), 0);
    setenv("SDL_VIDEO_WAYLAND_WMCLASS", identifier.c_str(), 0);

    // The input library turns the mouse into a finger itself.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

    // Left to itself, SDL falls back to its offscreen driver, and the game would run unseen.
    if (kind == Kind::Offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    else
        SDL_SetHint(SDL_HINT_VIDEODRIVER, std::getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");

    // A test program must still die of SIGINT and SIGTERM.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, kind == Kind::Offscreen ? "1" : "0");
}

void RequestContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
}

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{} ({}).", what, SDL_GetError()));
}

} // namespace

void Open(Kind kind, Vec2i size) {
    State& state = Global<State>();
    if (state.window)
        return;

    SetHints(kind);
    state.hasVideo = SDL_InitSubSystem(subsystems) == 0;
    if (!state.hasVideo)
        Fail("There is no display to open a window on");

    // SDL answers SIGINT and SIGTERM only.
    if (kind == Kind::Desktop)
        Application::QuitOnHangUp();

    RequestContext();
    state.isOffscreen = kind == Kind::Offscreen;
    const Vec2i surface = state.isOffscreen ? glm::max(size, offscreenSurfaceSize) : size;
    state.window = SDL_CreateWindow(std::string(Product::name).c_str(), SDL_WINDOWPOS_CENTERED,
                                    SDL_WINDOWPOS_CENTERED, surface.x, surface.y,
                                    SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    state.context = state.window ? SDL_GL_CreateContext(state.window) : nullptr;
    if (!state.context)
        Fail("OpenGL ES 3 is not available");

    if (!state.isOffscreen)
        SDL_SetWindowMinimumSize(state.window, smallestSize.x, smallestSize.y);
    Resize(size);
    SetVerticalSync(true);
    Refresh();
}

bool IsOpen() {
    return Native() != nullptr;
}

bool IsOffscreen() {
    return Global<State>().isOffscreen;
}

SDL_Window* Native() {
    return Global<State>().window;
}

Vec2i Size() {
    return Global<State>().size;
}

bool IsUpright() {
    const Vec2i size = Size();
    return size.y > size.x;
}

Vec2 PixelsPerUnit() {
    const State& state = Global<State>();
    if (!state.window || state.isOffscreen)
        return Vec2(1.0f);
    return Vec2(glm::max(state.size, 1)) / Vec2(glm::max(state.units, 1));
}

Rect SafeArea() {
    return Rect::FromMinMax(Vec2(0.0f), Size());
}

Event<>& OnResized() {
    return Global<State>().onResized;
}

void Resize(Vec2i size) {
    State& state = Global<State>();

    // A desktop window learns its new units with its new pixels, when it is refreshed: a size asked for and not
    // yet given, over the old pixels, would count a unit as some other number of pixels until then.
    if (!state.window || state.isOffscreen)
        state.units = size;
    if (state.window && size.x > 0 && size.y > 0)
        SDL_SetWindowSize(state.window, size.x, size.y);
}

bool ShouldDraw() {
    const State& state = Global<State>();
    return !state.skipsDrawing && !state.isThinnedOut && CanDraw();
}

bool CanDraw() {
    const State& state = Global<State>();
    return state.window && state.size.x > 0 && state.size.y > 0 &&
           !(SDL_GetWindowFlags(state.window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN));
}

void SkipDrawing(bool skip) {
    Global<State>().skipsDrawing = skip;
}

void DrawAtMost(int framesPerSecond) {
    State& state = Global<State>();
    state.drawInterval = framesPerSecond > 0 ? 1.0f / static_cast<float>(framesPerSecond) : 0.0f;
    state.isThinnedOut = false;
}

bool IsThinnedOut() {
    return Global<State>().isThinnedOut;
}

void SetVerticalSync(bool enabled) {
    // Where the driver refuses, the frame cap alone sets the pace.
    if (IsOpen())
        SDL_GL_SetSwapInterval(enabled ? 1 : 0);
}

void ShowPointer(bool visible) {
    Global<State>().isPointerShown = visible;
    if (IsOpen())
        SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

bool IsPointerShown() {
    return Global<State>().isPointerShown;
}

void Refresh() {
    State& state = Global<State>();
    Vec2i pixels = state.units;
    if (state.window && !state.isOffscreen) {
        SDL_GetWindowSize(state.window, &state.units.x, &state.units.y);
        SDL_GL_GetDrawableSize(state.window, &pixels.x, &pixels.y);
    }

    if (std::exchange(state.size, pixels) != pixels)
        state.onResized.RaiseGuarded();

    // Decided once for the whole frame, as of the frame before, so that everyone who asks hears the same. Only
    // frames that are drawn count, so that a frame asked for after some that were skipped is drawn.
    const float now = Time::UnscaledNow();
    const bool wouldDraw = !state.skipsDrawing && CanDraw();
    state.isThinnedOut = wouldDraw && state.drawInterval > 0.0f && now >= state.lastDrawnAt &&
                         now - state.lastDrawnAt < state.drawInterval;
    if (wouldDraw && !state.isThinnedOut)
        state.lastDrawnAt = now;
}

void Present() {
    if (IsOpen() && !IsOffscreen())
        SDL_GL_SwapWindow(Native());
}

} // namespace Engine::Window
