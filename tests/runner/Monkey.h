#pragma once

#include "runner/Playthrough.h"

namespace Marovane::Runner {

/// Plays `frames` frames of random input from a seed of its own: taps, holds, drags, touches, the wheel, keys,
/// typing, resizes and changes of focus. A game that a random tap has quit is started again. Then it lets go of
/// everything, gives the window back its size and focus, and finds its way to `until` as a player would, by
/// tapping the first of `back` that it sees (one of several, as the replies to a question), or else pressing Escape.
void PlayMonkey(Playthrough& play, const DataNode& step);

} // namespace Marovane::Runner
