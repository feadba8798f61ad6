#pragma once

#include "engine/input/actions/InputActionMap.h"

#include <deque>
#include <span>

namespace Engine {

/// Action maps and control schemes, read from JSON. Each user loads a copy of its own: the ids are the same
/// in all, while enabling and listening are not shared.
class InputActionAsset {
public:
    /// Keys that are empty or false may be left out. Throws std::invalid_argument for a malformed text.
    explicit InputActionAsset(std::string_view json);

    std::deque<InputActionMap>& Maps() { return maps; }
    std::span<const ControlScheme> ControlSchemes() const { return controlSchemes; }

    /// Each throws std::out_of_range when there is none of that name.
    InputActionMap& GetMap(std::string_view name);
    const ControlScheme& GetControlScheme(std::string_view name) const;

    /// By id, by "Map/Action", or the first action of that name. Null when there is none.
    InputAction* FindAction(std::string_view nameOrId);

    void Enable();
    void Disable();

    /// Nothing is filtered until this is called: a binding's groups alone mask nothing.
    void SetFilter(const BindingFilter& filter);

private:
    std::deque<InputActionMap> maps;
    std::vector<ControlScheme> controlSchemes;
};

} // namespace Engine
