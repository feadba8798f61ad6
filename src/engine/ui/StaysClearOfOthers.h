#pragma once

#include "engine/ui/UiElement.h"

namespace Engine {

/// For a rectangle of a canvas in the world, such as a speech bubble: it moves sideways to stay within the edges
/// of the display, and where two of them would cover one another there, the lower keeps its place and the upper
/// rises clear of it, so that both can be read. Those with this component are laid out together, once a frame,
/// from their own places, each at its full size: one that grows or shrinks by its scale, as a bubble does while
/// it shows, does so where it will stand.
class StaysClearOfOthers final : public UiElement {
public:
    /// Of the display's height, kept between two of them.
    float gap = 0.008f;
    /// Of the display's height, kept free at its sides: as far as a screen's buttons keep from them, 24 points
    /// of a display 720 high.
    float margin = 0.033f;
    /// How fast it rises or settles, in its own units a second.
    float speed = 900.0f;

    static void Describe(TypeBuilder<StaysClearOfOthers>& type);

    /// How far it stands from its own place now, in its parent's units.
    Vec2 Offset() const { return offset; }

private:
    struct Footprint;

    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    static void LayOutAll();
    std::optional<Footprint> Measure();

    Vec2 home{0.0f}; ///< Where its rectangle stands of itself.
    Vec2 offset{0.0f};
    Vec2 target{0.0f};
};

} // namespace Engine
