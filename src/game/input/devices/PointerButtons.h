#pragma once

#include <cstdint>

namespace Marovane::InputManagement {

/// Bit numbers in the `buttons` of a pen-like device's state.
enum class WintabButton : std::uint32_t { Tip = 0, InRange = 1 };

/// The leading byte that the states of the pen tablet and the virtual mouse share.
template<class State>
struct PointerButtons {
    std::uint8_t buttons = 0;

    State& WithButton(WintabButton button, bool isOn) {
        buttons = static_cast<std::uint8_t>(isOn ? buttons | MaskOf(button) : buttons & ~MaskOf(button));
        return static_cast<State&>(*this);
    }

    bool HasButton(WintabButton button) const { return (buttons & MaskOf(button)) != 0; }

private:
    static std::uint32_t MaskOf(WintabButton button) { return 1u << static_cast<std::uint32_t>(button) % 32; }
};

} // namespace Marovane::InputManagement
