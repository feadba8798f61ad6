#pragma once

#include "game/contracts/interaction/IInteractable.h"
#include "game/core/timing/Stopwatch.h"

namespace Marovane::Brains {

/// What the states and transitions of the player's brain share.
struct MainCharacterActorBrainData {
    Handle<IInteractable> interactable; ///< Reached, and about to be used.
    bool isPaused = false;
    Stopwatch stoppingElapsed = Stopwatch::Create(10.0f);

    bool CanInteract() const { return interactable && interactable->IsInteractable(); }
};

} // namespace Marovane::Brains
