/*
 * Translates a display mode and a screen mode into SDL calls on the game's window, and reads both
 * back from it. HasScreen stands in front of the SDL calls: without a window on a real screen, the
 * queries fall back on the window's own size and on Windowed, and Apply returns at once. Apply
 * first notes the choice in a global, then compares it with the window's present state, and
 * touches the window last, through GoFullScreen for either kind of full screen.
 */
#include "engine/os/Display.h"

#include "engine/base/Global.h"
#include "engine/os/Window.h"

#include <SDL2/SDL.h>

#include <optional>
#include <set>
#include <utility>

namespace Engine::Display {
namespace {

/// The choice that was applied last, which the settings apply again each time they close.
struct Applied {
    static constexpr GlobalLifetime lifetime = GlobalLifetime::Device;

    // Empty until Apply first finds a screen, so that the first choice is not mistaken for a
    // repeat.
    std::optional<std::pair<DisplayMode, ScreenMode>> choice;
};

bool HasScreen() {
    return Window::IsOpen() && !Window::IsOffscreen();
}

// SDL answers with a negative number on failure; the first display stands in then.
int DisplayIndex() {
    return std::max(0, SDL_GetWindowDisplayIndex(Window::Native()));
}

void GoFullScreen(DisplayMode mode, ScreenMode screenMode) {
    // Zero for the pixel format, and for a refresh rate of "any", has SDL take the desktop's own.
    const SDL_DisplayMode wanted{0, mode.width, mode.height, mode.refreshRate, nullptr};
    SDL_DisplayMode closest{};
    // SDL finds no closest mode when the display's modes are all smaller than the one wanted, such
    // as 3840x2160 on a 1920x1080 screen. The window then fills the desktop instead.
    const bool exclusive = screenMode == ScreenMode::ExclusiveFullScreen &&
                           SDL_GetClosestDisplayMode(DisplayIndex(), &wanted, &closest);
    if (exclusive)
        SDL_SetWindowDisplayMode(Window::Native(), &closest);

    if (SDL_SetWindowFullscreen(Window::Native(),
                                exclusive ? SDL_WINDOW_FULLSCREEN : SDL_WINDOW_FULLSCREEN_DESKTOP))
        Log::Warning("Could not fill the screen: {}", SDL_GetError());
}

} // namespace

std::vector<DisplayMode> Modes() {
    // A display may list one size and rate several times, once for each pixel format. The set
    // drops the repeats and sorts by width, then height, then rate.
    std::set<DisplayMode> modes;
    const int count = HasScreen() ? SDL_GetNumDisplayModes(DisplayIndex()) : 0;
    for (int i = 0; i < count; ++i) {
        SDL_DisplayMode mode{};
        if (SDL_GetDisplayMode(DisplayIndex(), i, &mode) == 0)
            modes.insert({mode.w, mode.h, mode.refresh_rate});
    }

    if (modes.empty())
        return {CurrentMode()};
    return {modes.begin(), modes.end()};
}

DisplayMode CurrentMode() {
    SDL_DisplayMode mode{};
    if (HasScreen() && SDL_GetCurrentDisplayMode(DisplayIndex(), &mode) == 0)
        return {mode.w, mode.h, mode.refresh_rate};
    return {Window::Size().x, Window::Size().y, 0};
}

ScreenMode CurrentScreenMode() {
    const Uint32 flags = HasScreen() ? SDL_GetWindowFlags(Window::Native()) : 0;
    // SDL's desktop flag contains the plain full-screen bit, so it is compared whole and tested
    // first; otherwise a full-screen window would pass for an exclusive one.
    if ((flags & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP)
        return ScreenMode::FullScreenWindow;
    if (flags & SDL_WINDOW_FULLSCREEN)
        return ScreenMode::ExclusiveFullScreen;
    return flags & SDL_WINDOW_MAXIMIZED ? ScreenMode::MaximizedWindow : ScreenMode::Windowed;
}

void Apply(DisplayMode mode, ScreenMode screenMode) {
    if (!HasScreen())
        return;

    // A window that the player has since resized, maximised or restored on the desktop stays so until another
    // choice is made.
    if (std::exchange(Global<Applied>().choice, std::pair(mode, screenMode)) == std::pair(mode, screenMode))
        return;

    const Vec2i size(mode.width, mode.height);
    // A rate of 0 fits whatever the screen runs at, while 60 asked for on a screen at 144 counts
    // as a change even if the size and screen mode match.
    const bool keepsRate = mode.refreshRate == 0 || mode.refreshRate == CurrentMode().refreshRate;
    if (screenMode == CurrentScreenMode() && size == Window::Size() && keepsRate)
        return;

    if (screenMode == ScreenMode::ExclusiveFullScreen || screenMode == ScreenMode::FullScreenWindow)
        return GoFullScreen(mode, screenMode);

    // Full screen is left before the screen is measured below, so that an exclusive mode is not
    // taken for the desktop's.
    SDL_SetWindowFullscreen(Window::Native(), 0);
    if (screenMode == ScreenMode::MaximizedWindow)
        return SDL_MaximizeWindow(Window::Native());

    // The size may come from a file, or from a larger screen than this one.
    const DisplayMode screen = CurrentMode();
    SDL_RestoreWindow(Window::Native());
    // The choice is in pixels but the window is sized in units: at two pixels a unit, 2560x1440
    // becomes 1280x720.
    Window::Resize(glm::min(Vec2i(Vec2(size) / Window::PixelsPerUnit()), Vec2i(screen.width, screen.height)));
}

ScreenOrientation Orientation() {
    return Window::IsUpright() ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft;
}

} // namespace Engine::Display
