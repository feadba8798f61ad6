#pragma once

#include "game/contracts/items/PaintingData.h"
#include "support/Sketch.h"

#include <functional>
#include <span>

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

/// Paints `count` new paintings as an easel would, for a career that has been played a while: on the canvases in
/// turn, each with the strokes and stamps of the next sample that takes a painter some minutes, and three minutes'
/// work. `finish` names each, by its index, and may set more before its changes are applied. Answers their ids.
std::vector<ItemId> PaintMany(int count, std::span<const ItemId> canvases,
                              const std::function<void(PaintingData&, int index)>& finish);

} // namespace Marovane::Painting
