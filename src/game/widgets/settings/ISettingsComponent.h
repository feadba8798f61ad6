#pragma once

#include "game/screens/records/IValueHandle.h"

namespace Marovane::UI {

/// A widget that shows one value, and remembers whether the player has changed it.
class ISettingsComponent {
public:
    virtual ~ISettingsComponent() = default;

    virtual ValueDisplayMode DisplayMode() const = 0;
    virtual void SetTitle(std::string text) = 0;

    /// Since the last UpdateValues or ApplyUserInput.
    virtual bool HasUserChanges() const = 0;

    /// Switches its object on, shows the value and listens to its control.
    virtual void Activate(const IValueHandle& handle) = 0;
    virtual void Deactivate() = 0;

    /// Never counts as the player's change.
    virtual void UpdateValues(const IValueHandle& handle) = 0;

    /// Writes the control's state into the handle.
    virtual void ApplyUserInput(IValueHandle& handle) = 0;
};

} // namespace Marovane::UI
