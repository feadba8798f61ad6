#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace Engine {

/// Sets its children one after another. Each child's Sizing says how much room it takes; in a row that is
/// too narrow, those of automatic width give way.
class LinearLayout : public LayoutGroup {
public:
    float PreferredWidth() override;
    float PreferredHeight(float width) override;
    void Arrange() override;

    static void Describe(TypeBuilder<LinearLayout>& type);

protected:
    LinearLayout(RectAxis direction, Alignment align) : LayoutGroup(align), direction(direction) {}

private:
    using Rects = std::span<RectTransform* const>;

    RectAxis Direction() const;

    /// What lengths along one axis come to: their sum along the direction, their largest across it.
    float Extent(RectAxis axis, std::span<const float> lengths) const;

    /// The lengths that the items take of that much room, given those they prefer.
    std::vector<float> Share(RectAxis axis, Rects items, std::vector<float> lengths, float room) const;

    RectAxis direction;
    /// A row becomes a column, and a column a row, while the window is upright.
    bool turnsInPortrait = false;
};

/// From left to right.
class RowLayout final : public LinearLayout {
public:
    RowLayout() : LinearLayout(horizontalAxis, Alignment::Left) {}
};

/// From top to bottom.
class ColumnLayout final : public LinearLayout {
public:
    ColumnLayout() : LinearLayout(verticalAxis, Alignment::Top) {}
};

} // namespace Engine
