#include "engine/input/InputQueries.h"

#include "engine/input/InputSystem.h"
#include "engine/input/actions/StandardBindings.h"

#include <algorithm>

namespace Engine {
namespace {

/// As the controls' UI map has it for the left stick, on top of the pad's own.
constexpr StickDeadzone stickDeadZone{.min = 0.25f};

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
    return InputSystem::Get().GetMouse().HoverPosition().value_or(Vec2(0.0f));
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
        return std::clamp(static_cast<float>(now[Right]) - static_cast<float>(now[Left]) + stick.x, -1.0f,
                          1.0f);
    if (axis == "Vertical")
        return std::clamp(static_cast<float>(now[Up]) - static_cast<float>(now[Down]) + stick.y, -1.0f, 1.0f);
    return 0.0f;
}

bool InputQueries::GetButtonDown(std::string_view button) const {
    if (button == "Horizontal")
        return IsFresh(Left) || IsFresh(Right) || stickPresses.x;
    if (button == "Vertical")
        return IsFresh(Up) || IsFresh(Down) || stickPresses.y;
    if (button == "Submit")
        return (IsFresh(Enter) || padSubmits) && !IsFresh(Back) && !padGoesBack;
    return false;
}

void InputQueries::Sample() {
    // A text field that holds the keys keeps them from the keyboard, so nothing is read here while it does.
    const Keyboard& keys = InputSystem::Get().GetKeyboard();
    const std::array<std::array<Key, 2>, KeysAsked> asked = {{{Key::LeftArrow, Key::LeftArrow},
                                                              {Key::RightArrow, Key::RightArrow},
                                                              {Key::UpArrow, Key::UpArrow},
                                                              {Key::DownArrow, Key::DownArrow},
                                                              {Key::Enter, Key::NumpadEnter},
                                                              {Key::Escape, Key::Escape}}};
    for (std::size_t index = 0; index < asked.size(); ++index) {
        const InputControl& first = keys[asked[index][0]];
        const InputControl& second = keys[asked[index][1]];
        const std::uint32_t count = first.Presses() + (&first == &second ? 0u : second.Presses());
        fresh[index] = std::exchange(presses[index], count) != count && hasSampled;
        now[index] = first.IsPressed() || second.IsPressed() || fresh[index];
    }
    SampleGamepad();
    hasSampled = true;
}

void InputQueries::SampleGamepad() {
    const InputSystem& system = InputSystem::Get();
    Gamepad* gamepad = system.CurrentGamepad();
    const bool isHeld = std::ranges::any_of(system.Devices(), [](const std::unique_ptr<InputDevice>& device) {
        return device->IsEnabled() && device->IsFedByGamepad();
    });
    const bool isNew = gamepad != sampledGamepad.Get();
    sampledGamepad = gamepad;

    stick = Vec2(0.0f);
    if (gamepad && !isHeld)
        stick = stickDeadZone.Apply(gamepad->leftStick.ReadValue<Vec2>());

    // A side of the stick is pressed as a key is once it leans over halfway that way, so that a stick pushed a
    // little off its line presses one axis and not the other too. It is pressed again when it swings straight
    // over to the other side, and when it came back and went out again between two frames, as a quick flick
    // of the thumb may: the pad counts that press, as the keyboard counts a key's.
    constexpr std::array<std::string_view, StickSides> sides = {"leftStick/left", "leftStick/right",
                                                                "leftStick/down", "leftStick/up"};
    std::array<bool, StickSides> isFresh{};
    for (std::size_t side = 0; side < sides.size(); ++side) {
        const InputControl* control = gamepad ? gamepad->FindControl(sides[side]) : nullptr;
        const std::uint32_t count = control ? control->Presses() : 0u;
        const bool isCounted = std::exchange(stickSidePresses[side], count) != count && !isNew && !isHeld;
        const bool leans = control && !isHeld && control->Magnitude() >= stickPressed;
        isFresh[side] = leans && (!stickLeans[side] || isCounted) && hasSampled;
        stickLeans[side] = leans;
    }
    stickPresses = glm::bvec2(isFresh[LeftSide] || isFresh[RightSide], isFresh[DownSide] || isFresh[UpSide]);

    const std::uint32_t presses = gamepad ? gamepad->buttonEast.Presses() : 0u;
    padSubmits = std::exchange(padSubmitPresses, presses) != presses && !isNew && !isHeld && hasSampled;
    const std::uint32_t backPresses = gamepad ? gamepad->buttonSouth.Presses() : 0u;
    padGoesBack = std::exchange(padBackPresses, backPresses) != backPresses && !isNew && hasSampled;
}

std::span<const Finger> InputQueries::Touches() const {
    return InputSystem::Get().GetTouchscreen().ActiveFingers();
}

} // namespace Engine
