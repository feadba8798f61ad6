#pragma once

#include "engine/base/Handle.h"
#include "engine/input/devices/Gamepad.h"
#include "engine/input/devices/Touchscreen.h"

#include <array>
#include <span>
#include <string_view>

namespace Engine {

enum class MouseButton { Left, Right, Middle };

/// Input as a UI module asks for it: a mouse, touches, and named axes and buttons. "Down" and "up" hold for
/// the one update in which they happened.
///
/// The answers given here are a view of the primary touch, which stands for the left button, of the keyboard
/// and of the current gamepad. The arrows and the left stick, past its dead zone, are the two axes; Enter and the
/// gamepad's east button are "Submit", as the controls' UI map binds them. No text field may hold the keys, and no
/// enabled device that the gamepad feeds, such as a pointer that its stick moves, may hold the pad. Escape and the
/// gamepad's south button stay the actions' alone, so that they act once; a Submit in the same frame as one of them
/// is none, since the screen that they go back from must not act as it closes.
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

    /// How far toward one side, past the pad's own dead zone, the stick presses that side as an arrow key would.
    static constexpr float stickPressed = 0.5f;

    /// "Horizontal" or "Vertical", from -1 to 1.
    virtual float GetAxisRaw(std::string_view axis) const;

    /// "Submit", "Cancel", or an axis leaving its rest.
    virtual bool GetButtonDown(std::string_view button) const;

    /// Called once a frame, before any of the questions: remembers the keys and the gamepad, so that a press
    /// is "down" for one frame alone.
    virtual void Sample();

private:
    enum KeyIndex { Left, Right, Up, Down, Enter, Back, KeysAsked };

    bool IsFresh(KeyIndex key) const { return fresh[key]; }
    void SampleGamepad();

    std::array<bool, KeysAsked> now{};   ///< Held, or pressed since the last frame.
    std::array<bool, KeysAsked> fresh{}; ///< Pressed since the last frame.
    std::array<std::uint32_t, KeysAsked> presses{};
    bool hasSampled = false; ///< Presses from before the first frame are not fresh.

    /// The left stick's sides, as the pad counts their presses: left, right, down, up.
    enum StickSide { LeftSide, RightSide, DownSide, UpSide, StickSides };

    Vec2 stick{0.0f};                                         ///< The left stick past its dead zone.
    std::array<bool, StickSides> stickLeans{};                ///< Each side was pressed at the last frame.
    std::array<std::uint32_t, StickSides> stickSidePresses{}; ///< The pad's counts at the last frame.
    glm::bvec2 stickPresses{false}; ///< Each axis of the stick was pressed since the last frame.
    bool padSubmits = false;        ///< The east button was pressed since the last frame.
    std::uint32_t padSubmitPresses = 0;
    bool padGoesBack = false; ///< The same, for the south button.
    std::uint32_t padBackPresses = 0;
    Handle<Gamepad> sampledGamepad; ///< A pad that has just come does not bring its old presses.
};

} // namespace Engine
