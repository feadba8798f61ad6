#include "engine/input/InputQueries.h"

#include "engine/input/InputSystem.h"

namespace Engine {
namespace {

TouchState TouchOf(MouseButton button) {
    const TouchState* touch = InputSystem::Get().GetTouchscreen().PrimaryTouch();
    return touch && button == MouseButton::Left ? *touch : TouchState{};
}

} // namespace

Vec2 InputQueries::MousePosition() const {
    const TouchState touch = TouchOf(MouseButton::Left);
    return touch.IsInProgress() || touch.phase == TouchPhase::Ended ? touch.position : noPosition;
}

Vec2 InputQueries::WheelNotches() const {
    return InputSystem::Get().GetMouse().scroll.ReadValue<Vec2>() / Mouse::scrollPerNotch;
}

Vec2 InputQueries::HoverPosition() const {
    return InputSystem::Get().GetMouse().HoverPosition();
}

bool InputQueries::GetMouseButton(MouseButton button) const {
    return TouchOf(button).IsInProgress();
}

bool InputQueries::GetMouseButtonDown(MouseButton button) const {
    return TouchOf(button).phase == TouchPhase::Began;
}

bool InputQueries::GetMouseButtonUp(MouseButton button) const {
    const TouchPhase phase = TouchOf(button).phase;
    return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}

std::span<const Finger> InputQueries::Touches() const {
    return InputSystem::Get().GetTouchscreen().ActiveFingers();
}

} // namespace Engine
