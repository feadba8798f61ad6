#pragma once

#include "engine/base/Geometry.h"

namespace Engine {

class DataReader;
struct DataNode;

/// Room along the four sides of a rectangle.
/// In data: one number, `[sides, topAndBottom]`, or any of `{left, right, top, bottom}`.
struct Padding {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;

    Vec2 BottomLeft() const { return {left, bottom}; }
    Vec2 TopRight() const { return {right, top}; }
    Vec2 Total() const { return BottomLeft() + TopRight(); }

    /// What is left of the area, which is never less than nothing.
    Rect Inside(const Rect& area) const;

    void Read(const DataNode& node, DataReader& reader);
};

} // namespace Engine
