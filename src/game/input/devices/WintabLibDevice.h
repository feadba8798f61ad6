/*
 * Defines the state of a pen and the device that spreads it over five controls. A target fills a
 * WintabPenState and hands it to QueueState, which reads the two button bits out as tip and
 * inRange.
 */
#pragma once

#include "engine/input/InputDevice.h"
#include "game/input/devices/PointerButtons.h"

namespace Marovane::InputManagement {

struct WintabPenState : PointerButtons<WintabPenState> {
    static constexpr std::string_view format = "WNTB";

    Vec2 position{0.0f};
    float pressure = 1.0f;
    Vec2 scroll{0.0f};
};
// One byte of buttons, three of padding, then 8 + 4 + 8 bytes for position, pressure and scroll.
static_assert(sizeof(WintabPenState) == 24);

/// A pen tablet. Only a target that can read one adds the device and queues its states.
class WintabLibDevice final : public InputDevice {
public:
    WintabLibDevice() : InputDevice("Wintab Pen") {}

    // Every control is sent each time, so a field left unset goes out as its default, such as a
    // position of (0, 0).
    void QueueState(const WintabPenState& state) {
        Queue({{tip, state.HasButton(WintabButton::Tip)},
               {inRange, state.HasButton(WintabButton::InRange)},
               {position, state.position},
               {pressure, state.pressure},
               {scroll, state.scroll}});
    }

    InputControl& tip = AddControl({.path = "tip", .usage = "PrimaryAction"});
    InputControl& inRange = AddButton("inRange");
    InputControl& position = AddVector2({.path = "position", .usage = "Point", .survivesReset = true});
    InputControl& pressure = AddControl({.path = "pressure", .rest = 1.0f, .usage = "Pressure"});
    InputControl& scroll = AddVector2({.path = "scroll"}, "horizontal", "vertical");
};

} // namespace Marovane::InputManagement
