#pragma once

#include "engine/input/InputDevice.h"
#include "game/input/devices/PointerButtons.h"

namespace Marovane::InputManagement {

struct GamepadVirtualMouseState : PointerButtons<GamepadVirtualMouseState> {
    static constexpr std::string_view format = "GPVM";

    Vec2 position{0.0f};
};
static_assert(sizeof(GamepadVirtualMouseState) == 12);

/// A pointer that the current gamepad's left stick moves and its east button presses, so that one can paint
/// with a gamepad. It moves by the update, not by the second, and may leave the screen.
class GamepadVirtualMouseDevice final : public InputDevice {
public:
    GamepadVirtualMouseDevice() : InputDevice("Gamepad Virtual Mouse") {}

    /// Adds the device, disabled, unless the input system has it already.
    static void Register();

    /// Null before Register.
    static GamepadVirtualMouseDevice* Current();

    bool IsFedByGamepad() const override { return true; }

    /// In screen pixels; the next update reports it.
    void Warp(Vec2 point) { rawPrevious = point; }
    void EnableSlowMode(bool value) { slowModeEnabled = value; }

    /// While true the stick belongs to the canvas swapper and the pointer stands still.
    void StartUsingCanvasSwapper(bool value) { usingCanvasSwapper = value; }

    InputControl& tip = AddControl({.path = "tip", .usage = "PrimaryAction"});
    InputControl& inRange = AddButton("inRange");
    InputControl& position = AddVector2({.path = "position", .usage = "Point", .survivesReset = true});

private:
    void BeginUpdate() override;
    Vec2 MotionOf(Vec2 stick) const;
    void QueueState(const GamepadVirtualMouseState& state);

    Vec2 rawPrevious{0.0f};
    bool slowModeEnabled = false;
    bool usingCanvasSwapper = false;
};

/// The one virtual mouse. Enable and Disable need it to be registered; the rest do nothing without it.
namespace GamepadVMD {

void Enable();
void Disable();
void Warp(Vec2 position);
void EnableSlowMode(bool value);
void StartUsingCanvasSwapper(bool value);

} // namespace GamepadVMD

} // namespace Marovane::InputManagement
