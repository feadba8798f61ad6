#pragma once

#include "engine/base/Geometry.h"

#include <span>
#include <vector>

namespace Engine {

/// How rectangles on the display, such as names over heads or speech bubbles, are kept clear of its edges and
/// of each other.
struct ClearLayout {
    Vec2 display{1.0f};            ///< Its width and height, in the rectangles' own units.
    float margin = 0.0f;           ///< Kept free at its edges.
    float gap = 0.0f;              ///< Kept free between two rectangles.
    bool holdsTopAndBottom = true; ///< Else only its sides hold them, and they may stand over its top.
    bool isLowerByBottom = false;  ///< Which of two is lower is told by their bottoms, else by their middles.
    /// What a screen shows at the display's top, as the purse: each that would cover one goes down under it.
    std::span<const Rect> overhead;
};

/// Moves each rectangle within the display's edges, or to its middle where it is too large for them, and down
/// under whatever of `overhead` it would cover there. Then the lowest keeps its place, and each above it rises
/// just clear of every lower one that it would cover, and of every one of `standing` that it would cover, wherever
/// that stands: those keep their places, as names over heads do for the speech bubbles. None rises into
/// `overhead`: one that would stops under it. The rectangles keep their order in the span; `order` is given
/// theirs from the lowest up, in its own room, which a caller that keeps it spares allocating again.
void LayOutClearOfEachOther(std::span<Rect> rectangles, std::vector<std::size_t>& order,
                            const ClearLayout& layout, std::span<const Rect> standing = {});

} // namespace Engine
