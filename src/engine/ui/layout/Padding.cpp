/*
 * Applies padding to a rectangle and reads it from data, either as two numbers or as a map of
 * sides.
 */
#include "engine/ui/layout/Padding.h"

#include "engine/scene/data/TypeBuilder.h"

namespace Engine {

Rect Padding::Inside(const Rect& area) const {
    const Vec2 corner = area.Min() + BottomLeft();
    // Padding wider than the area leaves size 0, not a negative one.
    return Rect::FromMinMax(corner, glm::max(corner, area.Max() - TopRight()));
}

void Padding::Read(const DataNode& node, DataReader& reader) {
    if (!node.IsMap()) {
        // The first number is for left and right, the second for top and bottom.
        const auto both = ReadAs<Vec2>(node, reader);
        *this = {both.x, both.x, both.y, both.y};
        return;
    }

    node.AllowKeys({"left", "right", "top", "bottom"});
    // A side that is not named becomes 0.
    const auto side = [&](std::string_view name) { return node.Find(name) ? node.At(name).Float() : 0.0f; };
    *this = {side("left"), side("right"), side("top"), side("bottom")};
}

} // namespace Engine
