#pragma once

#include "engine/graphics/CommandBuffer.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Marovane::Painting {

/// A part of a texture, as tiles of a coarse grid. A stroke across the diagonal covers a few per cent of
/// them, where its bounding box would be the whole texture.
class TileRegion {
public:
    /// Adds the tiles that a box in UV space touches.
    void Add(Vec2 lowestUv, Vec2 highestUv);
    void Add(const TileRegion& other);
    void AddEverything() { rows.fill(~Row{0}); }
    void Clear() { rows.fill(0); }
    bool IsEmpty() const { return rows == decltype(rows){}; }

    /// Replaces `rectangles` by a few that cover the region, without overlap, in a texture of that size.
    void ToRectangles(Vec2i textureSize, std::vector<PixelRect>& rectangles) const;

private:
    using Row = std::uint64_t;
    static constexpr int TilesPerSide = 64;

    static Row Run(int firstTile, int length);

    std::array<Row, TilesPerSide> rows{};
};

} // namespace Marovane::Painting
