/*
 * An AutosaveHold pushes one blocker when built and pops one when destroyed, each time through
 * whatever Inject then resolves. The alias updates its own count before forwarding, and replays
 * that count when its instance changes.
 */
#include "game/contracts/saving/IAutoSaver.h"

#include "engine/base/Log.h"
#include "game/core/injection/Inject.h"

namespace Marovane {

AutosaveHold::AutosaveHold() {
    Inject::Get<IAutoSaver>()->PushBlocker();
}

AutosaveHold::~AutosaveHold() {
    // A hold may outlive the service's declaration, and then pops nothing.
    if (Inject::IsDeclared<IAutoSaver>())
        Inject::Get<IAutoSaver>()->PopBlocker();
}

void AutoSaverAlias::PushBlocker() {
    ++blockers;
    Instance().PushBlocker();
}

void AutoSaverAlias::PopBlocker() {
    // The count is unsigned: a decrement at 0 would wrap, and the next change of instance would
    // loop over billions of blockers.
    if (blockers == 0) {
        Log::Warning("An autosave blocker was popped that nobody had pushed");
        return;
    }

    --blockers;
    Instance().PopBlocker();
}

void AutoSaverAlias::ClearBlockers() {
    blockers = 0;
    Instance().ClearBlockers();
}

void AutoSaverAlias::OnInstanceChanged(IAutoSaver* oldInstance, IAutoSaver* newInstance) {
    // With two blockers, the old instance gets two pops and the new one two pushes, while the
    // count stays at 2.
    for (unsigned i = 0; i < blockers; ++i) {
        if (oldInstance)
            oldInstance->PopBlocker();
        if (newInstance)
            newInstance->PushBlocker();
    }
}

} // namespace Marovane
