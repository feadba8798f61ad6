/*
 * Checks and resolves the action that a hotkey listener names, using PlayerControls::FindActionId
 * both for the field's validation and for the lookup at subscription, so the two agree on what is
 * known.
 */
#include "game/input/hotkeys/HotkeySubscription.h"

#include "engine/base/Log.h"
#include "game/input/controls/PlayerControls.h"

namespace Marovane::InputManagement {

namespace {

std::string CheckAction(const std::string& action) {
    // Empty passes, since ResolveAction takes it to mean no hotkey.
    const bool isKnown = action.empty() || PlayerControls::FindActionId(action);
    return isKnown ? "" : "must be an action's id, or a path such as 'Hotkeys/Cancel'";
}

} // namespace

void HotkeySubscription::Describe(TypeBuilder<HotkeySubscription>& type) {
    type.Field("action", &HotkeySubscription::action).Validate(CheckAction);
    type.Field("priority", &HotkeySubscription::priority);
    type.Field("consume", &HotkeySubscription::consume);
}

// On nullopt Subscribe adds no listener, and a later Unsubscribe has nothing to remove.
std::optional<ActionId> HotkeySubscription::ResolveAction() const {
    if (action.empty())
        return std::nullopt;

    const std::optional<ActionId> id = PlayerControls::FindActionId(action);
    if (!id)
        Log::Error("'{}' is not a hotkey", action);
    return id;
}

} // namespace Marovane::InputManagement
