#pragma once

#include "game/contracts/world/IGameTime.h"

namespace Marovane::GameTimeExts {

using OnPhaseChanged = Delegate<void(DayCyclePhaseId)>;

/// Also calls the listener at once with the current phase, even an invalid one.
inline void Subscribe(IGameTime& gameTime, const OnPhaseChanged& listener) {
    gameTime.onPhaseChanged.Add(listener);
    listener(gameTime.CurrentPhase());
}

inline void Unsubscribe(IGameTime& gameTime, const OnPhaseChanged& listener) {
    gameTime.onPhaseChanged.Remove(listener);
}

} // namespace Marovane::GameTimeExts
