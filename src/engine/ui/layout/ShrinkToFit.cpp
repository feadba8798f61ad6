/*
 * Finds the largest scale, never above 1, that keeps the rectangle inside its parent as measured
 * from its pivot, and sets it whenever Arrange runs; disabling sets the scale back to 1.
 */
#include "engine/ui/layout/ShrinkToFit.h"

namespace Engine {

float ShrinkToFit::ScaleToFit(const Rect& area, Vec2 pivotPoint, Vec2 pivot, Vec2 size) {
    float scale = 1.0f;
    for (const RectAxis axis : {horizontalAxis, verticalAxis}) {
        // With pivot 0.25 and size 200, 50 lies below the pivot and 150 above; 30 of room below
        // then allows 0.6.
        const float below = pivot[axis] * size[axis];
        const float above = (1.0f - pivot[axis]) * size[axis];
        if (below > 0.0f)
            scale = std::min(scale, (pivotPoint[axis] - area.Min()[axis]) / below);
        if (above > 0.0f)
            scale = std::min(scale, (area.Max()[axis] - pivotPoint[axis]) / above);
    }
    // A pivot outside the area cannot be helped by shrinking.
    return scale > 0.0f ? scale : 1.0f;
}

void ShrinkToFit::OnDisable() {
    UiElement::OnDisable();
    GetRect().SetLocalScale(Vec3(1.0f));
}

void ShrinkToFit::Arrange() {
    RectTransform& rect = GetRect();
    const RectTransform* parent = rect.ParentRect();
    if (!parent)
        return;

    const float scale =
        ScaleToFit(parent->LocalRect(), Vec2(rect.LocalPosition()), rect.Pivot(), rect.Size());
    rect.SetLocalScale(Vec3(scale, scale, 1.0f));
}

} // namespace Engine
