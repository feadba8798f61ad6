/*
 * Measures and places children in a grid of equal cells. Column count, cell size and extent are
 * all worked out from the inner width by ColumnsIn, CellIn and ExtentIn, which the preferred
 * height and Arrange share, so that measuring and placing agree.
 */
#include "engine/ui/layout/GridLayout.h"

namespace Engine {

float GridLayout::PreferredWidth() {
    // Without a fixed column count the grid would like all its items in one row.
    const std::size_t count = columns > 0 ? columns : Items().size();
    return cellSize.x * static_cast<float>(count) + Gaps(horizontalAxis, count) + padding.Total().x;
}

float GridLayout::PreferredHeight(float width) {
    return ExtentIn(width - padding.Total().x, Items().size()).y + padding.Total().y;
}

void GridLayout::Arrange() {
    const std::vector<RectTransform*> items = Items();
    const Rect area = InnerArea();
    const Vec2 cell = CellIn(area.width);
    const Vec2 extent = ExtentIn(area.width, items.size());
    // The lower left corner of the top left cell. As y points up, later rows get negative places.
    const Vec2 first = area.Min() + (area.Size() - extent) * PointOf(align) + Vec2(0.0f, extent.y - cell.y);

    const int perRow = ColumnCount();
    // Rounded up: 7 items in 3 columns make 3 to a column, so with `fillsColumns` item 4 stands in
    // column 1, row 1.
    const int perColumn = std::max<int>(1, (std::ssize(items) + perRow - 1) / perRow);
    for (int i = 0; i < std::ssize(items); ++i) {
        const Vec2 place =
            fillsColumns ? Vec2(i / perColumn, -(i % perColumn)) : Vec2(i % perRow, -(i / perRow));
        const Vec2 corner = first + place * (cell + spacing);
        items[i]->Place({corner.x, corner.y, cell.x, cell.y});
    }
}

int GridLayout::ColumnsIn(float width) const {
    constexpr float tolerance = 0.01f;
    // A row of n cells has n - 1 gaps, so one more gap is added before dividing: a width of 304
    // with cells of 96 and gaps of 8 gives 312 / 104 = 3. The tolerance keeps rounding from losing
    // that last column, and at least 1 is needed as others divide by the result.
    return columns > 0 ? columns
                       : std::max(1, FloorToInt((width + spacing.x + tolerance) / (cellSize.x + spacing.x)));
}

Vec2 GridLayout::CellIn(float width) const {
    if (!stretches)
        return cellSize;

    const int perRow = ColumnsIn(width);
    const float cellWidth = (width - Gaps(horizontalAxis, perRow)) / static_cast<float>(perRow);
    // Both sides scale alike, which keeps the cell's proportions; fixed columns that are too wide
    // shrink the same way, down to 0.
    return cellSize * (std::max(cellWidth, 0.0f) / cellSize.x);
}

Vec2 GridLayout::ExtentIn(float width, std::size_t count) const {
    const std::size_t perRow = ColumnsIn(width);
    const std::size_t rows = (count + perRow - 1) / perRow;
    return CellIn(width) * Vec2(perRow, rows) + Vec2(Gaps(horizontalAxis, perRow), Gaps(verticalAxis, rows));
}

void GridLayout::Describe(TypeBuilder<GridLayout>& type) {
    type.Base<LayoutGroup>();
    // CellIn divides by the cell's width.
    type.Field("cellSize", &GridLayout::cellSize).Validate([](Vec2 cell) {
        return cell.x > 0.0f && cell.y > 0.0f ? "" : "must be above 0";
    });
    type.Field("columns", &GridLayout::columns).Range(0, 1000);
    type.Field("stretches", &GridLayout::stretches);
    type.Field("fillsColumns", &GridLayout::fillsColumns);
}

} // namespace Engine
