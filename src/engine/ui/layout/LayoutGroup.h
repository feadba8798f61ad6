#pragma once

#include "engine/ui/UiElement.h"
#include "engine/ui/layout/Alignment.h"
#include "engine/ui/layout/Padding.h"

namespace Engine {

/// Places the active children of its rectangle, in their order.
class LayoutGroup : public UiElement {
public:
    const Padding& GetPadding() const { return padding; }
    void SetPadding(const Padding& value);

    bool PlacesChildren() const override { return true; }

    static void Describe(TypeBuilder<LayoutGroup>& type);

protected:
    explicit LayoutGroup(Alignment align) : align(align) {}

    std::vector<RectTransform*> Items() const;
    Rect InnerArea() const { return padding.Inside(GetRect().LocalRect()); }

    /// The room between that many items, along one axis.
    float Gaps(RectAxis axis, std::size_t count) const;

    Padding padding;
    Vec2 spacing{0.0f};
    Alignment align; ///< Where the items go when they leave room.
};

} // namespace Engine
