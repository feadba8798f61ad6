#pragma once

#include "engine/input/actions/InputAction.h"

#include <deque>

namespace Engine {

/// Actions that are switched on and off together. It starts disabled.
class InputActionMap : public virtual Trackable {
public:
    explicit InputActionMap(std::string name) : name(std::move(name)) {}

    const std::string& Name() const { return name; }

    InputAction& AddAction(InputAction::Definition definition);
    std::deque<InputAction>& Actions() { return actions; }

    /// Null when the map has no action of that name.
    InputAction* FindAction(std::string_view actionName);

    /// Takes effect with the next update, which also releases what was let go in the meantime. Enabling twice
    /// is harmless.
    void Enable();
    void Disable();
    bool IsEnabled() const { return state != State::Disabled; }

    void SetFilter(BindingFilter newFilter);

private:
    friend class InputSystem;

    enum class State { Disabled, Enabling, Live };

    void InvalidateBindings() { areBindingsStale = true; }
    void Prepare(InputSystem& system, ActionCallbacks& callbacks);
    void OnControlsChanged(bool isReset, ActionCallbacks& callbacks);

    std::string name;
    std::deque<InputAction> actions; // A deque, because listeners hold on to its elements.
    BindingFilter filter;
    State state = State::Disabled;
    bool areBindingsStale = true;
};

} // namespace Engine
