#pragma once

#include "engine/graphics/Bitmap.h"
#include "game/contracts/painting/TrackedStampData.h"
#include "game/gallery/analysis/HSVA32.h"

namespace Marovane::Galleries {

/// What the measures read of one painting. The captures are of one size, or all empty.
struct ArtRawData {
    Bitmap mask;     ///< Its alpha is not 0 where there is canvas.
    Bitmap drawRGBA; ///< sRGB, with straight alpha.
    Bitmap drawFW;   ///< Red is how thick the paint stands.
    std::vector<HSVA32> drawHSVA;
    StampData stampData;

    /// Fills drawHSVA from drawRGBA.
    void Precompute();

    bool HasPixels() const { return !mask.IsEmpty(); }
    int PixelCount() const { return mask.Width() * mask.Height(); }
    bool IsCovered(int pixel) const { return mask.Pixels()[pixel].a != 0; }

    /// The index of the pixel there, or -1 where there is no canvas.
    int CoveredPixelAt(Vec2i position) const {
        if (position.x < 0 || position.y < 0 || position.x >= mask.Width() || position.y >= mask.Height())
            return -1;

        const int pixel = position.y * mask.Width() + position.x;
        return IsCovered(pixel) ? pixel : -1;
    }
};

} // namespace Marovane::Galleries
