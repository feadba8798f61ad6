#pragma once

#include "engine/base/Geometry.h"
#include "game/painting/input/PaintInput.h"

namespace Marovane::Painting {

/// A place where the brush prints, still in terms of the view under which it was painted.
struct StampInput {
    Mat4 localViewMatrix{0.0f};
    Mat4 projectionMatrix{0.0f};
    bool isPressed = false;
    Vec2 position{0.0f}; ///< In the units of PaintInput::point.
    float angle = 0.0f;  ///< Degrees about the view axis.
    float angleNoJitter = 0.0f;
    float size = 0.0f;
    BlitColor color;
    int patternIndex = 0;
    BrushId brushId;

    /// An unturned stamp exactly at an input.
    static StampInput At(const PaintInput& input);

    /// From the camera through `position`, in the canvas's space. Beyond the view it stops at the view's
    /// edge.
    Ray LocalRay() const;
};

} // namespace Marovane::Painting
