#pragma once

#include "engine/audio/synthesis/Score.h"
#include "engine/audio/synthesis/Tone.h"

#include <filesystem>
#include <optional>
#include <stop_token>

namespace Engine {

/// How to make one sound: from tones, or, when it has parts, from a score.
struct SoundRecipe {
    std::vector<Tone> tones;
    Score score;

    bool loop = false;
    float length = 0.0f; ///< In seconds; 0 takes it from the tones or the score.
    float peak = 0.5f;   ///< The rendering is scaled so that this is its loudest value.
    int variations = 1; ///< Renderings with different noise and scatter; a play takes one the latest did not.

    bool IsScore() const { return !score.parts.empty(); }

    /// Known without rendering. Throws std::invalid_argument for a score that cannot be read.
    double Seconds() const;

    /// None when a score could not be rendered: see RenderScore.
    std::optional<Samples> Render(int variation, const std::filesystem::path& soundFont,
                                  const std::stop_token& stop = {}) const;

    static void Describe(TypeBuilder<SoundRecipe>& type);
};

} // namespace Engine
