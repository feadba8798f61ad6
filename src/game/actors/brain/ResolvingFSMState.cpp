/*
 * Runs a state's one declaration in two modes, so that entering registers its message kinds and
 * leaving takes the same ones back.
 */
#include "game/actors/brain/ResolvingFSMState.h"

namespace Marovane::Actors {

void ResolvingFSMState::Enter() {
    isEntering = true;
    // Comes before the state's own Enter, so that messages sent from there already find its
    // registrations.
    state->ConfigureResolution(*this);
    state->Enter();
}

void ResolvingFSMState::Exit() {
    isEntering = false;
    state->ConfigureResolution(*this);
    state->Exit();
}

void ResolvingFSMState::ActivateKind(MessageKey kind, ActivationCallback onResolution) {
    if (isEntering)
        resolver->Activate(kind, std::move(onResolution));
    else
        resolver->Deactivate(kind);
}

void ResolvingFSMState::OverrideKind(MessageKey kind, OverrideFunction function) {
    if (isEntering)
        resolver->PushOverride(kind, std::move(function));
    else
        resolver->PopOverride(kind, function);
}

} // namespace Marovane::Actors
