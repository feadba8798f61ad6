/*
 * Gives layouts their common ground: the list of children to place, the gaps between them and the
 * described fields.
 */
#include "engine/ui/layout/LayoutGroup.h"

namespace Engine {

void LayoutGroup::SetPadding(const Padding& value) {
    padding = value;
    // The children's places depend on the padding, so they must be laid out anew.
    GetRect().MarkLayoutDirty();
}

std::vector<RectTransform*> LayoutGroup::Items() const {
    std::vector<RectTransform*> items;
    for (const GameObject* child : Owner().Children()) {
        RectTransform* rect = RectTransform::Of(child);
        if (rect && child->IsActiveSelf() && !rect->IgnoresLayout())
            items.push_back(rect);
    }
    return items;
}

float LayoutGroup::Gaps(RectAxis axis, std::size_t count) const {
    // The test also keeps an unsigned count of 0 from wrapping round; 4 items with spacing 8 give
    // 24.
    return count > 1 ? spacing[axis] * static_cast<float>(count - 1) : 0.0f;
}

void LayoutGroup::Describe(TypeBuilder<LayoutGroup>& type) {
    type.Field("padding", &LayoutGroup::padding);
    type.Field("spacing", &LayoutGroup::spacing);
    type.Field("align", &LayoutGroup::align);
}

} // namespace Engine
