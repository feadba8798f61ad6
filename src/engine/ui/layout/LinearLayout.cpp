/*
 * Measures and places children in a row or column. Widths are settled first, since an item's
 * preferred height depends on the width it gets; heights follow. Share turns preferred lengths
 * into final ones on either axis, and Extent sums them up for the block as a whole. Both ask
 * Direction rather than the field, so a layout that turns with the window measures and places the
 * same way.
 */
#include "engine/ui/layout/LinearLayout.h"

#include "engine/os/Window.h"

namespace Engine {

namespace {

std::vector<float> PreferredWidths(std::span<RectTransform* const> items) {
    std::vector<float> widths;
    for (RectTransform* item : items)
        widths.push_back(item->PreferredWidth());
    return widths;
}

std::vector<float> PreferredHeights(std::span<RectTransform* const> items, std::span<const float> widths) {
    std::vector<float> heights;
    for (std::size_t i = 0; i < items.size(); ++i)
        heights.push_back(items[i]->PreferredHeight(widths[i]));
    return heights;
}

} // namespace

float LinearLayout::PreferredWidth() {
    return Extent(horizontalAxis, PreferredWidths(Items())) + padding.Total().x;
}

float LinearLayout::PreferredHeight(float width) {
    const std::vector<RectTransform*> items = Items();
    // The widths are shared out as in Arrange, so the height asked for fits the widths that the
    // items will get.
    const std::vector<float> widths =
        Share(horizontalAxis, items, PreferredWidths(items), width - padding.Total().x);
    return Extent(verticalAxis, PreferredHeights(items, widths)) + padding.Total().y;
}

void LinearLayout::Arrange() {
    const std::vector<RectTransform*> items = Items();
    const Rect area = InnerArea();
    const std::vector<float> widths = Share(horizontalAxis, items, PreferredWidths(items), area.width);
    const std::vector<float> heights =
        Share(verticalAxis, items, PreferredHeights(items, widths), area.height);

    const Vec2 extent(Extent(horizontalAxis, widths), Extent(verticalAxis, heights));
    const Vec2 start = area.Min() + (area.Size() - extent) * PointOf(align);
    // Starts at the block's top left corner and moves right and down.
    Vec2 pen(start.x, start.y + extent.y);

    for (std::size_t i = 0; i < items.size(); ++i) {
        const Vec2 size(widths[i], heights[i]);
        // Across the direction each item is aligned by itself; along it, the pen overrides this.
        Vec2 corner = area.Min() + (area.Size() - size) * PointOf(align);
        if (Direction() == horizontalAxis)
            corner.x = pen.x;
        else
            corner.y = pen.y - size.y;

        items[i]->Place({corner.x, corner.y, size.x, size.y});
        // Both coordinates move, but only the one along the direction is read.
        pen += (size + spacing) * Vec2(1, -1);
    }
}

RectAxis LinearLayout::Direction() const {
    if (turnsInPortrait && Window::IsUpright())
        return direction == horizontalAxis ? verticalAxis : horizontalAxis;
    return direction;
}

float LinearLayout::Extent(RectAxis axis, std::span<const float> lengths) const {
    // The gaps are the sum's starting value: lengths 100 and 50 with spacing 8 come to 158 along
    // the direction, and to 100 across it.
    if (axis == Direction())
        return std::accumulate(lengths.begin(), lengths.end(), Gaps(axis, lengths.size()));
    // The largest of an empty range is undefined, hence the test.
    return lengths.empty() ? 0.0f : std::ranges::max(lengths);
}

std::vector<float> LinearLayout::Share(RectAxis axis, Rects items, std::vector<float> lengths,
                                       float room) const {
    const auto sizingOf = [&](std::size_t i) { return items[i]->SizingOf(axis); };
    // Across the direction items do not compete: Fixed keeps its preferred length, Fit takes that
    // up to the room, and the others take the whole room, the last two within their limits.
    if (axis != Direction()) {
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (sizingOf(i) != Sizing::Fixed)
                lengths[i] = items[i]->WithinLimits(
                    axis, sizingOf(i) == Sizing::Fit ? std::min(lengths[i], room) : room);
        }
        return lengths;
    }

    // What is left once the gaps and all items but the growing ones have their preferred lengths;
    // below 0 the row or column is too small.
    float spare = room - Gaps(axis, items.size());
    float yielding = 0.0f;
    float growing = 0.0f;
    for (std::size_t i = 0; i < items.size(); ++i) {
        spare -= sizingOf(i) == Sizing::Grow ? 0.0f : lengths[i];
        growing += sizingOf(i) == Sizing::Grow ? 1.0f : 0.0f;
        // Only widths give way; an Auto height stays as preferred even in a column that is too
        // short.
        yielding += sizingOf(i) == Sizing::Auto && axis == horizontalAxis ? lengths[i] : 0.0f;
    }

    for (std::size_t i = 0; i < items.size(); ++i) {
        // Growing items get equal parts: room 300 with 100 taken leaves two of them 100 each. What
        // an item's limits change is not shared out again.
        if (sizingOf(i) == Sizing::Grow)
            lengths[i] = items[i]->WithinLimits(axis, spare / growing);
        else if (sizingOf(i) == Sizing::Auto && spare < 0.0f && yielding > 0.0f)
            lengths[i] = items[i]->WithinLimits(axis, lengths[i] * (1.0f + spare / yielding));
    }
    return lengths;
}

void LinearLayout::Describe(TypeBuilder<LinearLayout>& type) {
    type.Base<LayoutGroup>();
    type.Field("turnsInPortrait", &LinearLayout::turnsInPortrait);
}

} // namespace Engine
