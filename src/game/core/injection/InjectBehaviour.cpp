/*
 * Defines the component's interfaces at its first enable, then switches them all in and out of
 * their proxies with every enable and disable.
 */
#include "game/core/injection/InjectBehaviour.h"

#include "engine/base/Log.h"

namespace Marovane {

void InjectBehaviour::OnEnable() {
    // The flag is set before DefineInject runs, so a later enable only activates; defining again
    // would make Add throw.
    if (!std::exchange(isDefined, true)) {
        Log::Info("DefineInject '{}' ({})", Owner().Name(), TypeId::OfObject(*this).Name());
        DefineInject(*this);
    }
    injectedAs.Activate();
}

void InjectBehaviour::OnDisable() {
    injectedAs.Deactivate();
}

void InjectBehaviour::Define(std::unique_ptr<InjectToggle> toggle) {
    Log::Info("DefineInject '{}' as '{}'", Owner().Name(), toggle->Interface().Name());
    injectedAs.Add(std::move(toggle));
}

} // namespace Marovane
