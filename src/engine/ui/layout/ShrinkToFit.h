#pragma once

#include "engine/ui/UiElement.h"

namespace Engine {

/// Shrinks its rectangle evenly, about its pivot, just as far as it takes for all of it to lie within its
/// parent's; it never grows it. A layout that asks for more room than the window has, such as a row of cards
/// that stands up as a column in an upright window, so keeps its proportions and stays clear of what lies
/// beyond the parent. What is anchored to an edge of the parent stays on that edge.
class ShrinkToFit final : public UiElement {
public:
    static void Describe(TypeBuilder<ShrinkToFit>& /*type*/) {}

    /// The scale that fits a rectangle of that size, whose pivot stands there, within the area.
    static float ScaleToFit(const Rect& area, Vec2 pivotPoint, Vec2 pivot, Vec2 size);

private:
    void OnDisable() override;
    void Arrange() override;
};

} // namespace Engine
