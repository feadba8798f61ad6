#pragma once

#include "engine/input/InputDevice.h"

#include <optional>

namespace Engine {

/// The real mouse acts as a finger on the Touchscreen, so the window feeds only the wheel of this device.
/// Its position and buttons are there for targets that point and click.
class Mouse final : public InputDevice {
public:
    static constexpr float scrollPerNotch = 120.0f;

    /// How long after the last notch the wheel still counts as a pinch, in unscaled seconds.
    static constexpr float wheelPinchDuration = 0.6f;

    Mouse() : InputDevice("Mouse") {}

    /// Adds to what `scroll` reads during the next update; after that it returns to zero.
    void QueueScroll(Vec2 notches);

    /// Notes where the system pointer is. No control reports it, and none is known until it has been seen over
    /// the window, as where the only pointer is a finger.
    void SetHoverPosition(Vec2 point) { hoverPosition = point; }
    std::optional<Vec2> HoverPosition() const { return hoverPosition; }

    /// The wheel stands in for a pinch: while it is being turned, the point that it is turned over.
    std::optional<Vec2> WheelPinchCentre() const;

    InputControl& position = AddVector2({.path = "position", .usage = "Point", .survivesReset = true});
    InputControl& scroll = AddVector2({.path = "scroll"});
    InputControl& leftButton = AddControl({.path = "leftButton", .usage = "PrimaryAction"});
    InputControl& rightButton = AddButton("rightButton");
    InputControl& middleButton = AddButton("middleButton");

private:
    void Update() override;

    Vec2 queuedScroll{0.0f};
    std::optional<Vec2> hoverPosition;
    std::optional<float> lastScrollTime;
};

} // namespace Engine
