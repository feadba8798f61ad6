/*
 * Subscribes a provider to the updater on its object, which then drives its steps before and after
 * each input update. A derived class that overrides OnCreate must still call this one, or the
 * updater's events do not reach it.
 */
#include "game/input/polled/PolledInputProvider.h"

#include "engine/scene/GameObject.h"

#include <utility>

namespace Marovane::InputManagement {

void PolledInputProvider::OnCreate() {
    updater = &Owner().RequireComponent<IInputUpdater>();
    updater->onBeforeUpdate.Add(this, &PolledInputProvider::OnBeforeInputUpdate);
    updater->onAfterUpdate.Add(this, &PolledInputProvider::OnAfterInputUpdate);
    updater->onEnable.Add(this, &PolledInputProvider::OnEnable);
    updater->onDisable.Add(this, &PolledInputProvider::OnDisable);
    updater->onDestroy.Add(this, &PolledInputProvider::Dispose);
}

void PolledInputProvider::Dispose() {
    // Dispose may be called directly and again through onDestroy; only the first call gets past
    // here.
    if (std::exchange(isDisposed, true))
        return;

    if (updater) {
        updater->onBeforeUpdate.Remove(this, &PolledInputProvider::OnBeforeInputUpdate);
        updater->onAfterUpdate.Remove(this, &PolledInputProvider::OnAfterInputUpdate);
        updater->onEnable.Remove(this, &PolledInputProvider::OnEnable);
        updater->onDestroy.Remove(this, &PolledInputProvider::Dispose);
    }
    ClearCallbacks();
}

} // namespace Marovane::InputManagement
