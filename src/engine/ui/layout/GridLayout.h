#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace Engine {

/// Sets its children in cells of one size, row by row from the top left, or column by column where it
/// `fillsColumns`: then each column takes as many as there are rows, which the count and `columns` give.
class GridLayout final : public LayoutGroup {
public:
    GridLayout() : LayoutGroup(Alignment::Top) {}

    int ColumnCount() const { return ColumnsIn(InnerArea().width); }

    float PreferredWidth() override;
    float PreferredHeight(float width) override;
    void Arrange() override;

    static void Describe(TypeBuilder<GridLayout>& type);

private:
    int ColumnsIn(float width) const;
    Vec2 CellIn(float width) const;
    Vec2 ExtentIn(float width, std::size_t count) const;

    Vec2 cellSize{96.0f};
    int columns = 0;        ///< 0 for as many as fit.
    bool stretches = false; ///< The cells grow, in proportion, until a row fills the width.
    bool fillsColumns = false;
};

} // namespace Engine
