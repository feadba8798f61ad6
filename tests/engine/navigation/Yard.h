#pragma once

#include "engine/base/Geometry.h"
#include "engine/navigation/NavGeometry.h"

#include <vector>

namespace Engine {

/// A yard 20 wide and 30 long. A wall crosses it at z = 0, with a gate 1.4 wide in its middle. From z = 5,
/// five steps, 4 wide, lead to a terrace one unit up. A house stands at (-7, -12).
inline std::vector<Bounds> YardBoxes() {
    std::vector<Bounds> boxes = {
        Bounds::FromMinMax({-10, -1, -15}, {10, 0, 15}),
        Bounds::FromMinMax({-10, 0, -0.2f}, {-0.7f, 2.5f, 0.2f}),
        Bounds::FromMinMax({0.7f, 0, -0.2f}, {10, 2.5f, 0.2f}),
        Bounds::FromMinMax({-10, 0, 7}, {10, 1, 15}),
        Bounds::FromMinMax({-9, 0, -14}, {-5, 6, -10}),
    };
    for (float step = 0; step < 5; ++step)
        boxes.push_back(Bounds::FromMinMax({-2, 0, 5 + 0.4f * step}, {2, 0.2f * (step + 1), 7}));
    return boxes;
}

inline NavGeometry YardGeometry() {
    NavGeometry geometry;
    for (const Bounds& box : YardBoxes())
        geometry.AddBox(glm::scale(glm::translate(Mat4(1.0f), box.center), box.Size()));
    return geometry;
}

} // namespace Engine
