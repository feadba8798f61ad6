#pragma once

#include <compare>
#include <vector>

namespace Engine {

struct DisplayMode {
    int width = 0;
    int height = 0;
    int refreshRate = 0; ///< In hertz; 0 means any.

    auto operator<=>(const DisplayMode&) const = default;
};

enum class ScreenMode { ExclusiveFullScreen = 0, FullScreenWindow = 1, MaximizedWindow = 2, Windowed = 3 };

enum class ScreenOrientation { Portrait = 1, PortraitUpsideDown = 2, LandscapeLeft = 3, LandscapeRight = 4 };

/// The screen that the window is on, and how the window uses it.
namespace Display {

/// In ascending order. Never empty: a display that lists none has its current one.
std::vector<DisplayMode> Modes();
DisplayMode CurrentMode();
ScreenMode CurrentScreenMode();

/// Has no effect when nothing changes, nor when it is the choice that was applied last: what the desktop has
/// done to the window since then stands. The size is in pixels.
void Apply(DisplayMode mode, ScreenMode screenMode);

/// An upright window (Window::IsUpright) stands for a phone held upright, and any other, a square one too, for one
/// held on its side, as the screens' layouts take it.
ScreenOrientation Orientation();

} // namespace Display

} // namespace Engine
