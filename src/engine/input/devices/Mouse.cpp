#include "engine/input/devices/Mouse.h"

#include "engine/base/Time.h"

#include <utility>

namespace Engine {

void Mouse::QueueScroll(Vec2 notches) {
    if (IsEnabled())
        queuedScroll += notches * scrollPerNotch;
}

std::optional<Vec2> Mouse::WheelPinchCentre() const {
    if (!lastScrollTime || Time::UnscaledNow() - *lastScrollTime > wheelPinchDuration)
        return std::nullopt;
    return hoverPosition.value_or(Vec2(0.0f));
}

void Mouse::Update() {
    InputDevice::Update();

    // Through zero first, so that equal turns in two updates running are each reported.
    Set(scroll, Vec2(0.0f));
    Publish();

    if (queuedScroll.y != 0.0f)
        lastScrollTime = Time::UnscaledNow();
    Set(scroll, std::exchange(queuedScroll, Vec2(0.0f)));
    Publish();
}

} // namespace Engine
