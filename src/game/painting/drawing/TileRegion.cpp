#include "game/painting/drawing/TileRegion.h"

#include <bit>

namespace Marovane::Painting {

void TileRegion::Add(Vec2 lowestUv, Vec2 highestUv) {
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

void TileRegion::ToRectangles(Vec2i textureSize, std::vector<PixelRect>& rectangles) const {
    rectangles.clear();

    auto uncovered = rows;
    for (int y = 0; y < TilesPerSide; ++y) {
        while (uncovered[y] != 0) {
            const int x = std::countr_zero(uncovered[y]);
            const int length = std::countr_one(uncovered[y] >> x);
            const Row run = Run(x, length);

            int top = y;
            for (; top < TilesPerSide && (uncovered[top] & run) == run; ++top)
                uncovered[top] &= ~run;

            const Vec2i from = Vec2i(x, y) * textureSize / TilesPerSide;
            const Vec2i to = Vec2i(x + length, top) * textureSize / TilesPerSide;
            rectangles.push_back({from.x, from.y, to.x - from.x, to.y - from.y});
        }
    }
}

TileRegion::Row TileRegion::Run(int firstTile, int length) {
    return (~Row{0} >> (TilesPerSide - length)) << firstTile;
}

} // namespace Marovane::Painting
