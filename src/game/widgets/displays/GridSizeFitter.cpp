/*
 * Fits the height of its object's rectangle to its active children at every late update.
 */
#include "game/widgets/displays/GridSizeFitter.h"

#include "engine/ui/layout/LayoutGroup.h"

namespace Marovane::UI {

void GridSizeFitter::OnLateUpdate() {
    float top = 0.0f;
    float bottom = infinity;
    for (const GameObject* child : Owner().Children()) {
        const RectTransform* item = RectTransform::Of(child);
        if (item && child->IsActiveSelf()) {
            top = std::max(top, item->Size().y + item->AnchoredPosition().y);
            bottom = std::min(bottom, item->AnchoredPosition().y);
        }
    }

    RectTransform& rect = RectTransform::Require(Owner());
    const float padding = Owner().RequireComponent<LayoutGroup>().GetPadding().Total().y;
    // With no active child, bottom stays infinite and the clamp leaves the padding alone. Children
    // 50 high at y -50 and -110 give 0 and -110, so 110 plus padding.
    const float height = std::max(top - bottom, 0.0f) + padding;
    if (!Approximately(rect.Size().y, height))
        rect.SetSize(verticalAxis, height);
}

} // namespace Marovane::UI
