#pragma once

#include "engine/scene/GameObject.h"

#include <array>

namespace Engine {

class Camera;
class UiElement;

/// An index into a Vec2.
enum RectAxis { horizontalAxis = 0, verticalAxis = 1 };

/// Where a rectangle's width or height comes from.
enum class Sizing {
    Auto,  ///< From its anchors. In a row or column: from its content along it, and from the room across it.
    Fixed, ///< As it was given.
    Fit,   ///< From its content.
    Grow,  ///< A share of the room that is left in a row or column.
};

/// The transform of everything on a canvas: a rectangle whose corners follow two anchors in its parent's.
/// Anchors and the pivot run from 0 to 1, from the bottom left; the local origin is at the pivot. A new one
/// fills its parent. docs/ui.md shows how `rect:` is written in data.
///
/// Anchoring takes effect at once. Rows, columns and fitting do so before the frame is drawn.
class RectTransform final : public Transform {
public:
    /// Null for an object with a plain transform, and for none.
    static RectTransform* Of(const GameObject* object);

    /// Throws for an object with a plain transform.
    static RectTransform& Require(const GameObject& object);

    RectTransform* ParentRect() const { return Of(Owner().Parent()); }

    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    Vec2 Pivot() const { return pivot; }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 value);

    /// Of the pivot, from its place between the anchors.
    Vec2 AnchoredPosition() const { return anchoredPosition; }
    Vec3 AnchoredPosition3D() const { return {anchoredPosition, LocalPosition().z}; }
    void SetAnchoredPosition(Vec2 value);
    void SetAnchoredPosition3D(Vec3 value);
    void SetLocalPosition(Vec3 position) override;

    /// How much larger it is than the space between its anchors.
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 value);

    /// The setters leave the anchors as they are.
    Vec2 Size() const { return size; }
    void SetSize(Vec2 value);
    void SetSize(RectAxis axis, float value);

    Rect LocalRect() const { return Rect::FromMinMax(-pivot * size, (1.0f - pivot) * size); }

    /// Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> WorldCorners() const;

    // In these three, no camera stands for a canvas that lies flat on the display.
    std::optional<Vec2> ScreenToLocalPoint(Vec2 screenPoint, const Camera* camera) const;
    Vec2 LocalToScreenPoint(Vec2 localPoint, const Camera* camera) const;
    bool ContainsScreenPoint(Vec2 screenPoint, const Camera* camera) const;

    /// Raised when the size has changed, for whatever reason.
    Event<> onResized;

    // Layout

    Sizing SizingOf(RectAxis axis) const { return sizing[axis]; }
    void SetSizing(RectAxis axis, Sizing value);

    /// A row, column or grid leaves such a child to its anchors.
    bool IgnoresLayout() const { return ignoresLayout; }
    void SetIgnoresLayout(bool value);

    /// The fixed size, or else what the content asks for; within the limits.
    float PreferredWidth();
    float PreferredHeight(float width);
    float WithinLimits(RectAxis axis, float length) const;
    float MaxWidth() const { return maxWidth; }
    void SetMaxWidth(float value);

    /// For whoever arranges it: takes that area of the parent's local space, and asks for no new layout.
    void Place(const Rect& area);

    void MarkLayoutDirty();
    bool NeedsLayout() const { return needsLayout; }

    /// Lays out this rectangle and all that is active below it, now.
    void ForceUpdateLayout();

    /// The enabled elements of its object, in the order of its components.
    std::span<UiElement* const> Elements() const { return elements; }

    /// Whether its object is the top of a canvas, which draws it in place of any canvas above.
    bool HasCanvas() const { return hasCanvas; }

    void Read(const DataNode& node, DataReader& reader) override;
    void CopyFrom(const Object& original, const CloneMap& clones) override;
    static void Describe(TypeBuilder<RectTransform>& type);

protected:
    void OnEnable() override { MarkLayoutDirty(); }
    void OnDisable() override { MarkLayoutDirty(); }
    void OnChildrenChanged() override { MarkLayoutDirty(); }
    void OnAttached() override;

private:
    friend class Canvas;
    friend class UiElement;

    void GatherElements();
    void Resolve();
    void Changed();
    Rect ParentArea() const;
    Vec2 AnchorPoint() const;
    Vec2 AnchorSpan() const { return (anchorMax - anchorMin) * ParentArea().Size(); }
    bool IsPlacedByParent() const;
    void FitToContent();

    void ReadAnchor(const DataNode& node);
    void ReadLength(const DataNode& node, RectAxis axis, bool keepsAnchors);
    void ReadMargin(const DataNode& node, DataReader& reader);

    Vec2 anchorMin{0.0f};
    Vec2 anchorMax{1.0f};
    Vec2 pivot{0.5f};
    Vec2 anchoredPosition{0.0f};
    Vec2 sizeDelta{0.0f};

    std::array<Sizing, 2> sizing{};
    Vec2 fixedSize{0.0f};
    float minWidth = 0.0f;
    float minHeight = 0.0f;
    float maxWidth = infinity;
    float maxHeight = infinity;
    bool ignoresLayout = false;

    Vec2 size{0.0f};
    bool needsLayout = true;
    bool hasCanvas = false;
    std::vector<UiElement*> elements;
};

} // namespace Engine
