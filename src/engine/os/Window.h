#pragma once

#include "engine/base/Event.h"
#include "engine/base/Geometry.h"

#include <string>

struct SDL_Window;

/// The game's one window, with its OpenGL ES 3 context. It closes with the Runtime, after the assets.
/// Without one, as in most tests, these answer for an imagined window of the first size.
namespace Engine::Window {

inline const Vec2i firstSize{1280, 720};

/// In window units, the least that the desktop may make the window, either way up. Screens are laid out for
/// 1280 by 720 points and scale down to fit: here they stand at half size, where their smallest text, of 16
/// points, is still 8 pixels tall.
inline const Vec2i smallestSize{640, 360};

enum class Kind {
    Desktop,
    Offscreen, ///< Needs no display. For tests, playthroughs and benchmarks.
};

/// Throws, with one line for the player, when there is no display or no OpenGL ES 3.
void Open(Kind kind, Vec2i size = firstSize);
bool IsOpen();
bool IsOffscreen();
SDL_Window* Native();

/// In pixels, of which a HiDPI screen has more than one to a window unit. It changes between frames only.
Vec2i Size();
/// Taller than wide, as a phone held upright: the screens then take their upright layouts, and the easel stands
/// the canvas up. A square window is laid out as a wide one.
bool IsUpright();
Vec2 PixelsPerUnit();
Rect SafeArea();
Event<>& OnResized();

/// In window units. The desktop may take a few frames over it, or refuse.
void Resize(Vec2i size);

/// False while the window is minimised, hidden or of no size, in the frames that a playthrough skips, and in
/// those that `DrawAtMost` leaves out. The cameras draw nothing then; work on textures goes on.
bool ShouldDraw();
/// Whether a frame could be drawn at all: as `ShouldDraw`, but for the frames that a playthrough skips.
bool CanDraw();
void SkipDrawing(bool skip);

/// For a picture that hardly changes while the frames' updates do the work: the window is then drawn at most
/// so many times a second of unscaled game time, and the frames in between only update, unpaced. 0 draws
/// every frame again.
void DrawAtMost(int framesPerSecond);
/// Whether `DrawAtMost` leaves this frame undrawn.
bool IsThinnedOut();

void SetVerticalSync(bool enabled);
void ShowPointer(bool visible);
bool IsPointerShown();

/// For Application, before each frame.
void Refresh();
/// For the graphics, once a frame has been copied to the window's own buffer.
void Present();

} // namespace Engine::Window
