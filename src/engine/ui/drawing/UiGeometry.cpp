/*
 * Collects the polygons of one graphic in a shared vertex array, where each polygon names its
 * first vertex and its count. AddBox splits a shape into quads and sends them through AddQuad,
 * which drops the empty and the fully transparent ones. Fill works afterwards on all that has been
 * collected, cutting it along straight lines with AddHalf, so it must follow the adding.
 */
#include "engine/ui/drawing/UiGeometry.h"

#include "engine/ui/drawing/ShapeAtlas.h"

namespace Engine {

void UiGeometry::Clear() {
    vertices.clear();
    polygons.clear();
}

void UiGeometry::AddQuad(const Rect& area, const Rect& uv, const Paint& paint, float slant) {
    if (area.width <= 0.0f || area.height <= 0.0f || paint.color.a <= 0.0f)
        return;

    polygons.push_back({static_cast<int>(vertices.size()), 4, paint});
    // The corners run round the outline, as AddHalf needs, since it takes each neighbouring pair
    // for an edge.
    for (const Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        // Only the top corners move: a height of 20 with a slant of 0.2 shifts them by 4.
        const Vec2 lean(corner.y * area.height * slant, 0.0f);
        vertices.push_back({area.Min() + corner * area.Size() + lean, uv.Min() + corner * uv.Size()});
    }
}

void UiGeometry::AddBox(const RoundedBox& box, const Color& color, const Rect& hole) {
    if (box.area.width <= 0.0f || box.area.height <= 0.0f)
        return;

    // The smoothed edge reaches beyond the outline.
    const Vec2 margin(box.softness / 2.0f + 1.0f);
    const Vec2 min = box.area.Min() - margin;
    const Vec2 max = box.area.Max() + margin;
    // Each piece carries the whole box, so the shader finds the same outline in all of them and
    // they join without a seam.
    const auto add = [&](Vec2 from, Vec2 to) {
        AddQuad(Rect::FromMinMax(from, to), ShapeAtlas::solidUv, {.color = color, .box = box});
    };
    if (hole.width <= 0.0f || hole.height <= 0.0f) {
        add(min, max);
        return;
    }

    // The strips below and above take the full width, those at the sides only the hole's height.
    // Nothing overlaps, as a translucent colour would show twice there.
    add(min, {max.x, hole.y});
    add({min.x, hole.Max().y}, max);
    add({min.x, hole.y}, {hole.x, hole.Max().y});
    add({hole.Max().x, hole.y}, {max.x, hole.Max().y});
    AddQuad(hole, ShapeAtlas::solidUv, {.color = color, .box = box, .isCovered = true});
}

void UiGeometry::Fill(FillMethod method, float amount, const Rect& area) {
    if (method == FillMethod::None || amount >= 1.0f)
        return;

    // Moved out first, so that the halves can be appended to an empty geometry. An amount of 0 or
    // less leaves it empty.
    const UiGeometry whole = std::exchange(*this, {});
    if (amount <= 0.0f)
        return;

    if (method != FillMethod::Radial) {
        const Vec2 backwards = method == FillMethod::Horizontal ? Vec2(-1, 0) : Vec2(0, -1);
        // Keeps what lies behind the edge: a quarter of an area from 0 to 200 keeps x up to 50.
        AddHalf(whole, area.Min() + area.Size() * amount, backwards);
        return;
    }

    // The hand of a clock sweeps the right half first, then the left.
    const bool isPastHalf = amount > 0.5f;
    if (isPastHalf)
        AddHalf(whole, area.Center(), {1, 0});

    // One straight cut can bound at most half a turn, so the hand cuts only the half that it
    // stands in.
    UiGeometry swept;
    swept.AddHalf(whole, area.Center(), {isPastHalf ? -1 : 1, 0});
    const float angle = amount * 2.0f * pi;
    // The normal is the hand's direction turned a quarter anticlockwise, towards what has been
    // swept. At 0.75 it points down, and of the left half the lower quarter of the clock stays
    // beside the full right half.
    AddHalf(swept, area.Center(), {-std::cos(angle), std::sin(angle)});
}

std::span<const UiGeometry::Vertex> UiGeometry::VerticesOf(const Polygon& polygon) const {
    return std::span(vertices).subspan(polygon.firstVertex, polygon.vertexCount);
}

// `source` must be another geometry: appending here could move the vertices that `corners` looks
// at.
void UiGeometry::AddHalf(const UiGeometry& source, Vec2 point, Vec2 normal) {
    for (const Polygon& polygon : source.polygons) {
        const int first = static_cast<int>(vertices.size());
        const std::span<const Vertex> corners = source.VerticesOf(polygon);

        for (std::size_t i = 0; i < corners.size(); ++i) {
            const Vertex& from = corners[i];
            const Vertex& to = corners[(i + 1) % corners.size()];
            const float fromSide = glm::dot(from.position - point, normal);
            const float toSide = glm::dot(to.position - point, normal);

            if (fromSide >= 0.0f)
                vertices.push_back(from);
            // Strictly below zero, so a corner on the line, already kept above, is not added a
            // second time.
            if (fromSide * toSide < 0.0f) {
                // Distances of 3 and -1 put the crossing at 0.75 of the edge. The uv is blended by
                // the same share, so the picture does not shift.
                const float share = fromSide / (fromSide - toSide);
                vertices.push_back({Lerp(from.position, to.position, share), Lerp(from.uv, to.uv, share)});
            }
        }

        const int count = static_cast<int>(vertices.size()) - first;
        // A polygon that only touches the line leaves one or two corners, which no polygon then
        // refers to.
        if (count >= 3)
            polygons.push_back({first, count, polygon.paint});
    }
}

} // namespace Engine
