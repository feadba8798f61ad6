/*
 * Names the corners and edge middles of a rectangle as fractions of its size, independent of its
 * actual width and height.
 */
#pragma once

#include "engine/base/Math.h"

namespace Marovane::UI {

/// A point of a rectangle, from (0, 0) at its bottom left to (1, 1).
struct Pivot {
    float x = 0.0f;
    float y = 0.0f;

    // Only declared here, because the type is still incomplete inside its own body. The constexpr
    // definitions follow below.
    static const Pivot Top, TopRight, TopLeft, Bottom, BottomRight, BottomLeft, Left, Right;

    Vec3 ToVector3() const { return {x, y, 0.0f}; }
};

inline constexpr Pivot Pivot::Top{0.5f, 1.0f};
inline constexpr Pivot Pivot::TopRight{1.0f, 1.0f};
inline constexpr Pivot Pivot::TopLeft{0.0f, 1.0f};
inline constexpr Pivot Pivot::Bottom{0.5f, 0.0f};
inline constexpr Pivot Pivot::BottomRight{1.0f, 0.0f};
inline constexpr Pivot Pivot::BottomLeft{0.0f, 0.0f};
inline constexpr Pivot Pivot::Left{0.0f, 0.5f};
inline constexpr Pivot Pivot::Right{1.0f, 0.5f};

} // namespace Marovane::UI
