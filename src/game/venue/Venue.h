#pragma once

#include "framework/services/StaticServiceAccessor.h"
#include "game/venue/VenueService.h"

namespace Marovane::VenueFlow {

/// The facade of VenueService. An operation runs to its end whether or not the caller keeps it.
struct Venue : StaticServiceAccessor<VenueService> {
    static OperationResult<bool> IsSceneReady() { return Forward(&VenueService::IsSceneReady); }
    static Setback LastSetback() { return Forward(&VenueService::LastSetback); }

    static AsyncOperationPtr<> LoadInitial() { return Forward(&VenueService::LoadInitial); }

    static AsyncOperationPtr<> NewGame(SaveFileHandle slot, NewGameParameters parameters = {}) {
        return Forward(&VenueService::NewGame, slot, std::move(parameters));
    }

    /// A slot without a file begins a career.
    static AsyncOperationPtr<> LoadGame(SaveFileHandle slot) {
        return Forward(&VenueService::LoadGame, slot);
    }

    /// Fails while no career is being played.
    static AsyncOperationPtr<> SaveGame() { return Forward(&VenueService::Save); }

    /// Neither saves.
    static AsyncOperationPtr<> QuitToMenu() { return Forward(&VenueService::QuitToMenu); }
    static AsyncOperationPtr<> QuitToDesktop() { return Forward(&VenueService::QuitToDesktop); }
};

} // namespace Marovane::VenueFlow
