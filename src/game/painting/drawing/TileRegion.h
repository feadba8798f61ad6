#pragma once

#include "engine/graphics/Mesh.h"

#include <array>
#include <cstdint>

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

    /// Replaces the mesh by a few quads that cover the region without overlap, where -1 to 1 spans the
    /// texture.
    void ToQuads(MeshData& mesh) const;

private:
    using Row = std::uint64_t;
    static constexpr int TilesPerSide = 64;

    static Row Run(int firstTile, int length);

    std::array<Row, TilesPerSide> rows{};
};

} // namespace Marovane::Painting
