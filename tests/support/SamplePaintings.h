#pragma once

#include "game/contracts/items/PaintingData.h"
#include "support/Sketch.h"

namespace Marovane::Painting {

/// A painting for the wide canvas, in the colours of the first box.
struct SamplePainting {
    std::string name;
    float seconds = 0.0f; ///< About what it would take by hand.
    Sketch sketch;

    StampData Stamps() const;

    /// Gives the item the strokes, the stamps and the time, as an easel would.
    void ApplyTo(PaintingData painting) const;
};

/// From no effort to much, and something for each taste. Needs the brushes of data/.
std::vector<SamplePainting> SamplePaintings();
SamplePainting SamplePaintingNamed(std::string_view name);

} // namespace Marovane::Painting
