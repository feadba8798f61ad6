/*
 * Shows one cursor at a time: Push disables the current top before enabling the new one, and Pop
 * hands over to the entry below only when the removed cursor was on top.
 */
#include "game/input/cursor/ScreenCursor.h"

#include <algorithm>

namespace Marovane::InputManagement {

ScreenCursorService::ScreenCursorService(IServiceMonitor& serviceMonitor,
                                         std::unique_ptr<ICursor> defaultRenderer)
    : ServiceBase(serviceMonitor, "ScreenCursorService"), defaultRenderer(std::move(defaultRenderer)) {
    Top().Enable();
}

void ScreenCursorService::Push(ICursor& renderer) {
    Top().Disable();
    pushed.emplace_back(&renderer);
    renderer.Enable();
}

void ScreenCursorService::Pop(ICursor& renderer) {
    // Asked before the erase, which changes what Top returns.
    const bool isShown = &Top() == &renderer;
    const auto found = std::find(pushed.rbegin(), pushed.rend(), &renderer);
    if (found == pushed.rend())
        return;

    // base() points one past the entry found, hence std::prev.
    pushed.erase(std::prev(found.base()));
    if (isShown) {
        renderer.Disable();
        Top().Enable();
    }
}

ICursor& ScreenCursorService::Top() {
    std::erase_if(pushed, [](const auto& renderer) { return !renderer; });
    return pushed.empty() ? *defaultRenderer : *pushed.back();
}

} // namespace Marovane::InputManagement
