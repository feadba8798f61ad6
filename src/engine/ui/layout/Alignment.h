#pragma once

#include "engine/base/Math.h"

namespace Engine {

enum class Alignment { BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight };

/// That place in the unit square, whose origin is at the bottom left.
inline Vec2 PointOf(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    return Vec2(index % 3, index / 3) / 2.0f;
}

} // namespace Engine
