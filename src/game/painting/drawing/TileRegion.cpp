/*
 * Keeps a set of tiles as one 64-bit row for each line of the grid, where bit x stands for column
 * x. Boxes and other regions are merged with a bitwise or, and ToQuads takes the set apart into
 * rectangles.
 */
#include "game/painting/drawing/TileRegion.h"

#include <bit>

namespace Marovane::Painting {

void TileRegion::Add(Vec2 lowestUv, Vec2 highestUv) {
    // A coordinate of 0.5 gives tile 32, and 1.0 gives 64, which is clamped to 63. Boxes beyond
    // the texture therefore land on its edge tiles.
    const auto tileAt = [](Vec2 uv) {
        return Vec2i(glm::clamp(uv * float{TilesPerSide}, 0.0f, TilesPerSide - 1.0f));
    };
    const Vec2i first = tileAt(lowestUv);
    const Vec2i last = tileAt(highestUv);

    for (int y = first.y; y <= last.y; ++y)
        rows[y] |= Run(first.x, last.x - first.x + 1);
}

void TileRegion::Add(const TileRegion& other) {
    for (int y = 0; y < TilesPerSide; ++y)
        rows[y] |= other.rows[y];
}

void TileRegion::ToQuads(MeshData& mesh) const {
    mesh.Clear();
    const auto addCorner = [&mesh](int x, int y) {
        mesh.positions.emplace_back(Vec2(x, y) * (2.0f / TilesPerSide) - 1.0f, 0.0f);
        return static_cast<std::uint32_t>(mesh.positions.size() - 1);
    };

    auto uncovered = rows;
    for (int y = 0; y < TilesPerSide; ++y) {
        while (uncovered[y] != 0) {
            const int x = std::countr_zero(uncovered[y]);
            const int length = std::countr_one(uncovered[y] >> x);
            const Row run = Run(x, length);

            // The run grows through each following row that holds all of it, and its bits are
            // removed to prevent overlap. Rows 0110 and 0111 give one quad two tiles high, then
            // one for the bit left over.
            int top = y;
            for (; top < TilesPerSide && (uncovered[top] & run) == run; ++top)
                uncovered[top] &= ~run;

            const std::uint32_t first = addCorner(x, y);
            addCorner(x, top);
            addCorner(x + length, top);
            addCorner(x + length, y);
            mesh.AddQuad(first, first + 1, first + 2, first + 3);
        }
    }
}

TileRegion::Row TileRegion::Run(int firstTile, int length) {
    // The length must be 1 to 64, since shifting by all 64 bits is undefined. Run(2, 3) gives
    // binary 11100.
    return (~Row{0} >> (TilesPerSide - length)) << firstTile;
}

} // namespace Marovane::Painting
