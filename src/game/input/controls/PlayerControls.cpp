#include "game/input/controls/PlayerControls.h"

namespace Marovane::InputManagement {
namespace {

/// Controls.json, which the build wraps in a string literal.
constexpr std::string_view controlsText =
#include <Controls.json.inc>
    ;

} // namespace

PlayerControls::PlayerControls() : asset(controlsText) {}

std::optional<ActionId> PlayerControls::FindActionId(std::string_view nameOrId) {
    static InputActionAsset reference(controlsText);

    const InputAction* action = reference.FindAction(nameOrId);
    return action ? std::optional(action->Id()) : std::nullopt;
}

} // namespace Marovane::InputManagement
