#pragma once

#include "engine/ui/RectTransform.h"

#include <optional>

namespace Engine {

class Graphic;

/// What a rectangle hands down to all that is drawn in and below it.
struct DrawState {
    Mat4 toCanvas{1.0f};
    Color tint = Color::white;
    Rect clip{-1e6f, -1e6f, 2e6f, 2e6f}; ///< In the canvas's space.
    Vec2 clipFade{0.0f};

    bool operator==(const DrawState&) const = default;
};

/// A rim round a rectangle, drawn over all that is drawn in and below it.
struct Ring {
    float width = 0.0f;
    float gap = 0.0f;    ///< Between the rectangle and the rim.
    float radius = 0.0f; ///< Of the rectangle's corners, which the rim follows.
    Color color;

    bool operator==(const Ring&) const = default;
};

/// A component on a rectangle, which has a say in how it is laid out, drawn or hit while it is enabled.
/// Whoever overrides OnEnable or OnDisable calls the base's.
class UiElement : public Component {
public:
    RectTransform& GetRect() const { return RectTransform::Require(Owner()); }

    /// What its content needs. The rectangle asks for the most that any of its elements does.
    virtual float PreferredWidth() { return 0.0f; }
    virtual float PreferredHeight(float /*width*/) { return 0.0f; }

    /// Called in each layout, once the rectangle has its size and before its children are laid out.
    virtual void Arrange() {}
    virtual bool PlacesChildren() const { return false; }

    // Asked in every frame, so these must be cheap and change nothing in the scene.
    virtual void Style(DrawState& /*state*/) const {}
    virtual void StyleChildren(DrawState& /*state*/) const {}
    virtual std::optional<Ring> RingAround() const { return std::nullopt; }
    virtual Graphic* AsGraphic() { return nullptr; }

    /// False keeps the pointer from this rectangle and all below it.
    virtual bool AdmitsPointer(Vec2 /*screenPoint*/, const Camera* /*camera*/) const { return true; }

protected:
    void OnEnable() override { GetRect().GatherElements(); }
    void OnDisable() override { GetRect().GatherElements(); }
};

} // namespace Engine
