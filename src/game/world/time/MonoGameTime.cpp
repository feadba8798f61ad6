/*
 * Picks the phase that the game sees, the last forced one or else the cycler's own, and passes
 * each change through Refresh, which announces a phase only when it differs from the last.
 */
#include "game/world/time/MonoGameTime.h"

namespace Marovane::World {

void MonoGameTime::Describe(TypeBuilder<MonoGameTime>& type) {
    type.Field("phases", &MonoGameTime::phases);
    type.Field("pauseTimeDuringFixedState", &MonoGameTime::pauseTimeDuringFixedState);
}

void MonoGameTime::SkipToNextPhase() {
    phaseCycler->Skip();
    Refresh();
}

void MonoGameTime::PushFixedState(DayCyclePhaseId phase) {
    forcedPhases.push_back(phase);
    Refresh();
}

void MonoGameTime::PopFixedState(DayCyclePhaseId phase) {
    // Takes out the latest push of this phase, wherever it stands: popping A from A, B, A leaves
    // A, B, and B holds.
    if (const auto found = std::find(forcedPhases.rbegin(), forcedPhases.rend(), phase);
        found != forcedPhases.rend())
        forcedPhases.erase(std::prev(found.base()));
    Refresh();
}

void MonoGameTime::OnUpdate() {
    phaseCycler->Update();
    Refresh();
}

void MonoGameTime::Refresh() {
    phaseCycler->SetPaused(pauseTimeDuringFixedState && !forcedPhases.empty());

    const DayCyclePhaseId phase = forcedPhases.empty() ? phaseCycler->Current() : forcedPhases.back();
    if (std::exchange(currentPhase, phase) != phase)
        onPhaseChanged.Raise(phase);
}

} // namespace Marovane::World
