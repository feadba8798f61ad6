#pragma once

#include "engine/graphics/TextureArray.h"
#include "game/painting/stamping/XorshiftRandom.h"

#include <vector>

namespace Marovane::Painting {

/// The tips of one brush, one a slice, and how often each is printed.
struct PatternTexture {
    Ref<TextureArray> texture;
    std::vector<float> weights;
    float sumWeights = 0.0f; ///< Authored. Whatever exceeds the true sum goes to the last tip.

    static void Describe(TypeBuilder<PatternTexture>& type);

    int VariantCount() const { return static_cast<int>(weights.size()); }

    /// Takes exactly one step of the generator, and none when there are no weights.
    int RandomIndex(XorshiftRandom& random) const;

    /// From the engine's random source, so never for a stamp that must replay.
    int RandomIndex() const;

private:
    int IndexAt(float draw) const;
};

} // namespace Marovane::Painting
