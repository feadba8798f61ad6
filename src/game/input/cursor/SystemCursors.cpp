/*
 * Both cursors set the same window pointer in opposite senses, so the outgoing one must be
 * disabled before the next is enabled.
 */
#include "game/input/cursor/SystemCursors.h"

#include "engine/os/Window.h"
#include "game/input/cursor/ScreenCursor.h"

namespace Marovane::InputManagement {

void DefaultCursorRenderer::Enable() {
    Window::ShowPointer(true);
}

void DefaultCursorRenderer::Disable() {
    Window::ShowPointer(false);
}

HiddenCursor::~HiddenCursor() {
    // Does nothing if the cursor was popped already.
    ScreenCursor::Pop(*this);
}

void HiddenCursor::Enable() {
    Window::ShowPointer(false);
}

void HiddenCursor::Disable() {
    Window::ShowPointer(true);
}

} // namespace Marovane::InputManagement
