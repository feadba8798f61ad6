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

float InputQueries::GetAxisRaw(std::string_view axis) const {
    if (axis == "Horizontal")
        return static_cast<float>(now[Right]) - static_cast<float>(now[Left]);
    if (axis == "Vertical")
        return static_cast<float>(now[Up]) - static_cast<float>(now[Down]);
    return 0.0f;
}

bool InputQueries::GetButtonDown(std::string_view button) const {
    if (button == "Horizontal")
        return IsFresh(Left) || IsFresh(Right);
    if (button == "Vertical")
        return IsFresh(Up) || IsFresh(Down);
    if (button == "Submit")
        return IsFresh(Enter);
    return false;
}

void InputQueries::Sample() {
    // A text field that holds the keys keeps them from the keyboard, so nothing is read here while it does.
    const Keyboard& keys = InputSystem::Get().GetKeyboard();
    const std::array<std::array<Key, 2>, KeysAsked> asked = {{{Key::LeftArrow, Key::LeftArrow},
                                                              {Key::RightArrow, Key::RightArrow},
                                                              {Key::UpArrow, Key::UpArrow},
                                                              {Key::DownArrow, Key::DownArrow},
                                                              {Key::Enter, Key::NumpadEnter}}};
    for (std::size_t index = 0; index < asked.size(); ++index) {
        const InputControl& first = keys[asked[index][0]];
        const InputControl& second = keys[asked[index][1]];
        const std::uint32_t count = first.Presses() + (&first == &second ? 0u : second.Presses());
        fresh[index] = std::exchange(presses[index], count) != count && hasSampled;
        now[index] = first.IsPressed() || second.IsPressed() || fresh[index];
    }
    hasSampled = true;
}

std::span<const Finger> InputQueries::Touches() const {
    return InputSystem::Get().GetTouchscreen().ActiveFingers();
}

} // namespace Engine
