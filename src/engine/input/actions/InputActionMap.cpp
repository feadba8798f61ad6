/*
 * Switches a group of actions through three states. Enable attaches the map to the input system
 * and marks it as enabling; the next Prepare resolves stale bindings, catches up and makes it
 * live. Control changes reach the actions only in that last state.
 */
#include "engine/input/actions/InputActionMap.h"

#include "engine/input/InputSystem.h"

#include <algorithm>
#include <utility>

namespace Engine {

InputAction& InputActionMap::AddAction(InputAction::Definition definition) {
    InvalidateBindings();
    return actions.emplace_back(std::move(definition));
}

InputAction* InputActionMap::FindAction(std::string_view actionName) {
    const auto found = std::ranges::find(actions, actionName, &InputAction::Name);
    return found == actions.end() ? nullptr : &*found;
}

void InputActionMap::Enable() {
    if (IsEnabled())
        return;

    InputSystem::Get().Attach(*this);
    state = State::Enabling;
}

void InputActionMap::Disable() {
    // Nothing is reported here. The actions keep their last values, which CatchUp compares with
    // the controls after the next Enable.
    state = State::Disabled;
}

void InputActionMap::SetFilter(BindingFilter newFilter) {
    filter = std::move(newFilter);
    InvalidateBindings();

    // A held control may just have been filtered out.
    if (IsEnabled())
        state = State::Enabling;
}

void InputActionMap::Prepare(InputSystem& system, ActionCallbacks& callbacks) {
    if (!IsEnabled())
        return;

    // Both marks are cleared as they are read, so the work is done once. Resolving comes first
    // because CatchUp reads the sources that it finds.
    const bool mustResolve = std::exchange(areBindingsStale, false);
    const bool mustCatchUp = std::exchange(state, State::Live) == State::Enabling;
    for (InputAction& action : actions) {
        if (mustResolve)
            action.Resolve(system, filter);
        if (mustCatchUp)
            action.CatchUp(callbacks);
        action.StepInteractions(callbacks);
    }
}

void InputActionMap::OnControlsChanged(bool isReset, ActionCallbacks& callbacks) {
    // Changes during enabling can be passed over, since CatchUp reads the current values anyway.
    if (state != State::Live)
        return;

    for (InputAction& action : actions)
        action.OnControlsChanged(isReset, callbacks);
}

} // namespace Engine
