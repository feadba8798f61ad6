#pragma once

#include "engine/input/devices/Touchscreen.h"

#include <span>
#include <string_view>

namespace Engine {

enum class MouseButton { Left, Right, Middle };

/// Input as a UI module asks for it: a mouse, touches, and named axes and buttons. "Down" and "up" hold for
/// the one update in which they happened.
///
/// The answers given here are a view of the primary touch, which stands for the left button. Keys reach the
/// actions or a text field and never these axes and buttons, so that Enter and Escape act once. A target that
/// steers its UI by keys or gamepad overrides them.
class InputQueries {
public:
    /// Where the pointer is while no finger is down. Raycasts hit nothing there, so hovering ends.
    static constexpr Vec2 noPosition{-1.0f, -1.0f};

    virtual ~InputQueries() = default;

    virtual bool IsMousePresent() const { return true; }

    /// noPosition at once when the touch is cancelled, so that its release clicks nothing.
    virtual Vec2 MousePosition() const;
    virtual Vec2 MouseScrollDelta() const { return Vec2(0.0f); }

    /// The real wheel, apart from the pointer: this update's turn, and the point that it was turned over.
    virtual Vec2 WheelNotches() const;
    virtual Vec2 HoverPosition() const;

    virtual bool GetMouseButton(MouseButton button) const;
    virtual bool GetMouseButtonDown(MouseButton button) const;
    virtual bool GetMouseButtonUp(MouseButton button) const;

    virtual std::span<const Finger> Touches() const;

    /// "Horizontal" or "Vertical", from -1 to 1.
    virtual float GetAxisRaw(std::string_view /*axis*/) const { return 0.0f; }

    /// "Submit", "Cancel", or an axis leaving its rest.
    virtual bool GetButtonDown(std::string_view /*button*/) const { return false; }
};

} // namespace Engine
