#pragma once

#include "engine/ui/controls/Scrollbar.h"

namespace Engine {

/// Moves its content within the content's parent, the viewport: by drag, wheel or scroll bar. A flick coasts,
/// and content that is pulled past its end springs back. Where the keys or a gamepad move the selection to
/// something in the content, it scrolls that into view, once for each move, so that a long list can be walked
/// to its end without a finger.
class ScrollView final : public UiElement,
                         public IInitializePotentialDragHandler,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler,
                         public IScrollHandler {
public:
    RectTransform& Content() const { return *content; }
    RectTransform& Viewport() const { return RectTransform::Require(*content->Owner().Parent()); }

    /// How far it has scrolled from the left and from the top, in points, and how far it can.
    Vec2 Offset() const;
    Vec2 MaxOffset() const;

    /// Each stops it there, within its range.
    void ScrollTo(Vec2 offset);
    void ScrollToStart() { ScrollTo(Vec2(0.0f)); }

    /// Scrolls no further than it takes to show a rectangle of the content.
    void Reveal(const RectTransform& target);

    void OnInitializePotentialDrag(PointerEventData& event) override;
    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;
    void OnScroll(PointerEventData& event) override;

    // What would show all of the content.
    float PreferredWidth() override { return content ? content->PreferredWidth() : 0.0f; }
    float PreferredHeight(float width) override { return content ? content->PreferredHeight(width) : 0.0f; }

    static void Describe(TypeBuilder<ScrollView>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLateUpdate() override;
    void Coast(float deltaTime);
    void MoveTo(Vec2 offset);
    Vec2 Clamped(Vec2 offset) const { return glm::clamp(offset, Vec2(0.0f), MaxOffset()); }
    std::optional<Vec2> PointerAt(const PointerEventData& event) const;
    void FollowScrollbar(float value);
    void UpdateScrollbar();
    void RevealSelection();
    RectAxis ScrollAxis() const { return horizontal ? horizontalAxis : verticalAxis; }

    Handle<RectTransform> content;
    Handle<Scrollbar> scrollbar;
    bool horizontal = false; ///< Scrolls sideways, in place of up and down.

    bool isDragging = false;
    Vec2 dragStartPointer{0.0f};
    Vec2 dragStartOffset{0.0f};
    Vec2 previousOffset{0.0f};
    Vec2 velocity{0.0f};
    Handle<GameObject> revealed; ///< The selection last brought into view.
};

} // namespace Engine
