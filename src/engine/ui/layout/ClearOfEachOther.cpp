#include "engine/ui/layout/ClearOfEachOther.h"

#include <algorithm>

namespace Engine {

void LayOutClearOfEachOther(std::span<Rect> rectangles, std::vector<std::size_t>& order,
                            const ClearLayout& layout, std::span<const Rect> standing) {
    // Two that just touch, as one that has risen does the one below it, do not overlap.
    const auto covers = [&](const Rect& one, const Rect& other) {
        constexpr float touch = 1e-5f;
        const float room = layout.gap - touch;
        return one.x < other.Max().x + room && other.x < one.Max().x + room && one.y < other.Max().y + room &&
               other.y < one.Max().y + room;
    };
    // Going under one may lead under another, below it.
    const auto goUnderOverhead = [&](Rect& rectangle) {
        for (std::size_t goes = 0; goes < layout.overhead.size(); ++goes) {
            const auto over = std::ranges::find_if(
                layout.overhead, [&](const Rect& above) { return covers(rectangle, above); });
            if (over == layout.overhead.end())
                return;
            rectangle.y = over->y - layout.gap - rectangle.height;
        }
    };
    const auto within = [&](float centre, float half, float length) {
        const float low = layout.margin + half;
        const float high = length - layout.margin - half;
        return low > high ? 0.5f * length : std::clamp(centre, low, high);
    };
    for (Rect& rectangle : rectangles) {
        const Vec2 half = 0.5f * rectangle.Size();
        rectangle.x = within(rectangle.x + half.x, half.x, layout.display.x) - half.x;
        if (layout.holdsTopAndBottom)
            rectangle.y = within(rectangle.y + half.y, half.y, layout.display.y) - half.y;
        goUnderOverhead(rectangle);
    }

    // Sorted by insertion, which keeps the order of equals and needs no room of its own: they are few.
    const auto height = [&](std::size_t i) {
        return layout.isLowerByBottom ? rectangles[i].y : rectangles[i].Center().y;
    };
    order.clear();
    for (std::size_t i = 0; i < rectangles.size(); ++i) {
        const auto above = std::ranges::upper_bound(order, height(i), {}, height);
        order.insert(above, i);
    }

    for (auto current = order.begin(); current != order.end(); ++current) {
        Rect& rising = rectangles[*current];
        // Each rise clears one lower or standing rectangle for good; rising past all of them takes as many.
        for (std::size_t rises = 0; rises < order.size() + standing.size(); ++rises) {
            const auto below = std::find_if(
                order.begin(), current, [&](std::size_t lower) { return covers(rising, rectangles[lower]); });
            if (below != current) {
                rising.y = rectangles[*below].Max().y + layout.gap;
                continue;
            }
            const auto still =
                std::ranges::find_if(standing, [&](const Rect& other) { return covers(rising, other); });
            if (still == standing.end())
                break;
            rising.y = still->Max().y + layout.gap;
        }
        // What a screen shows overhead is never covered: a rise that would lead under it stops short there.
        goUnderOverhead(rising);
    }
}

} // namespace Engine
