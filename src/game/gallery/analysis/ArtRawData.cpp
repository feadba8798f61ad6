#include "game/gallery/analysis/ArtRawData.h"

#include "engine/base/Jobs.h"

namespace Marovane::Galleries {

void ArtRawData::Precompute() {
    constexpr int batchSize = 256;
    const std::span<const Color32> colors = drawRGBA.Pixels();
    drawHSVA.resize(colors.size());

    Jobs::ParallelFor(static_cast<int>(colors.size()), batchSize, [&](int begin, int end) {
        // Much of any painting is runs of one colour.
        for (int i = begin; i < end; ++i)
            drawHSVA[i] = i > begin && colors[i] == colors[i - 1] ? drawHSVA[i - 1] : HSVA32::From(colors[i]);
    });
}

} // namespace Marovane::Galleries
