#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

#include <span>
#include <vector>

namespace Engine {

enum class FillMethod {
    None,
    Horizontal, ///< From the left.
    Vertical,   ///< From the bottom.
    Radial,     ///< Clockwise from the top.
};

/// The outline that the shader cuts a polygon to.
struct RoundedBox {
    Rect area{-1e4f, -1e4f, 2e4f, 2e4f}; ///< So large by default that it cuts nothing.
    float radius = 0.0f;
    float softness = 0.0f; ///< The width over which the edge fades.
    float border = 0.0f;   ///< Above 0, only a rim of this width is drawn.

    bool operator==(const RoundedBox&) const = default;
};

/// What one graphic draws: convex polygons in its own rectangle's space, back to front.
class UiGeometry {
public:
    struct Vertex {
        Vec2 position{0.0f};
        Vec2 uv{0.0f};
    };

    struct Paint {
        Color color;
        RoundedBox box;
        float dilation = 0.0f; ///< Thickens a glyph, in texels of the atlas.

        /// Hidden by what the graphic draws over it, and so drawn only while the graphic is faded.
        bool isCovered = false;
    };

    struct Polygon {
        int firstVertex = 0;
        int vertexCount = 0;
        Paint paint;
    };

    void Clear();

    /// The slant moves the top edge to the right, by that share of the height.
    void AddQuad(const Rect& area, const Rect& uv, const Paint& paint, float slant = 0.0f);

    /// A plain shape, which needs no texture. The hole is a part that the graphic covers, and so is not paid
    /// for unless the graphic is faded and shows what lies under it.
    void AddBox(const RoundedBox& box, const Color& color, const Rect& hole = {});

    /// Cuts away all but a share of the area.
    void Fill(FillMethod method, float amount, const Rect& area);

    std::span<const Polygon> Polygons() const { return polygons; }
    std::span<const Vertex> VerticesOf(const Polygon& polygon) const;

private:
    /// Appends what lies of `source` on the side of the line through `point` that `normal` points to.
    void AddHalf(const UiGeometry& source, Vec2 point, Vec2 normal);

    std::vector<Vertex> vertices;
    std::vector<Polygon> polygons;
};

} // namespace Engine
