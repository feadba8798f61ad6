/*
 * Picks the tip to print by walking one random draw through the weights until it falls within one.
 */
#include "game/painting/brushes/PatternTexture.h"

#include "engine/base/Random.h"
#include "engine/scene/data/TypeBuilder.h"

namespace Marovane::Painting {

void PatternTexture::Describe(TypeBuilder<PatternTexture>& type) {
    type.Field("texture", &PatternTexture::texture);
    type.Field("weights", &PatternTexture::weights);
    type.Field("sumWeights", &PatternTexture::sumWeights);
}

int PatternTexture::RandomIndex(XorshiftRandom& random) const {
    return weights.empty() ? 0 : IndexAt(sumWeights * random.NextFloat());
}

int PatternTexture::RandomIndex() const {
    return weights.empty() ? 0 : IndexAt(Random::Shared().Range(0.0f, sumWeights));
}

int PatternTexture::IndexAt(float draw) const {
    int index = 0;
    // With weights 1 and 3 and a sum of 4, a draw of 2.5 leaves 1.5 after the first tip and gives
    // index 1.
    while (index < VariantCount() - 1 && draw > weights[index]) {
        draw -= weights[index];
        ++index;
    }
    return index;
}

} // namespace Marovane::Painting
