#pragma once

#include "engine/audio/synthesis/Samples.h"
#include "engine/audio/synthesis/Score.h"

#include <filesystem>
#include <optional>
#include <stop_token>

namespace Engine {

/// Where the system keeps a General MIDI sound font; empty when it has none.
std::filesystem::path FindSoundFont();

/// Plays the score into stereo samples, with its ring-out. A minute of music takes about a second, so
/// this is for a worker thread. None when the sound font cannot be loaded or a stop is requested.
std::optional<Samples> RenderScore(const Score& score, const std::filesystem::path& soundFont,
                                   const std::stop_token& stop = {});

} // namespace Engine
