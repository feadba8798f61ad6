#pragma once

#include "game/core/injection/InjectBehaviour.h"
#include "game/input/IInputUpdater.h"
#include "game/input/controls/PlayerControls.h"

namespace Marovane::InputManagement {

/// What the three input providers share: a copy of the controls, and a life tied to the updater on their
/// object. The updater enables and disables them too, so both steps must bear being repeated.
class PolledInputProvider : public InjectBehaviour {
public:
    /// Stops listening for good.
    void Dispose();

protected:
    /// Throws when the object has no IInputUpdater.
    void OnCreate() override;

    virtual void OnBeforeInputUpdate() {}
    virtual void OnAfterInputUpdate() {}
    virtual void ClearCallbacks() = 0;

    PlayerControls playerControls;

private:
    Handle<IInputUpdater> updater;
    bool isDisposed = false;
};

} // namespace Marovane::InputManagement
