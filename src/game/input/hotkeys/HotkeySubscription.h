#pragma once

#include "engine/scene/data/TypeBuilder.h"
#include "game/contracts/input/IHotkeyInput.h"
#include "game/core/injection/Inject.h"

#include <optional>
#include <string>

namespace Marovane::InputManagement {

/// The authored half of every hotkey listener: which action, how early, and whether others still hear it.
struct HotkeySubscription {
    /// The action's id, or its path as in "Hotkeys/Cancel". Empty for none.
    std::string action;
    int priority = 0;     ///< Lower runs earlier.
    bool consume = false; ///< Hides presses and releases alike from the listeners behind this one.

    static void Describe(TypeBuilder<HotkeySubscription>& type);

protected:
    /// Takes the place of an equal listener, so that subscribing twice does not double it.
    template<class T>
    void Subscribe(const IHotkeyInput::OnEvt<T>& listener) {
        Unsubscribe<T>(listener);

        subscribedTo = ResolveAction();
        if (subscribedTo)
            hotkeyInput->AddListener(*subscribedTo, listener, priority);
    }

    template<class T>
    void Unsubscribe(const IHotkeyInput::OnEvt<T>& listener) {
        if (subscribedTo)
            hotkeyInput->RemoveListener(*subscribedTo, listener);
        subscribedTo.reset();
    }

private:
    /// Logs an error for an action that "Controls" does not have.
    std::optional<ActionId> ResolveAction() const;

    InjectReference<IHotkeyInput> hotkeyInput;
    std::optional<ActionId> subscribedTo;
};

} // namespace Marovane::InputManagement
