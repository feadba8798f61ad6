/*
 * Walks the rectangles of a canvas depth first, passing a DrawState down by value, and lists each
 * visible graphic and ring in drawing order. Update compares that list with the one last built
 * and, if they differ, Rebuild turns it into vertices, indices and sub-meshes. Neighbours in the
 * list that share a BatchKey share a sub-mesh, so the order of the list decides both what covers
 * what and how many draws there are. Materials and sub-meshes are added in step and match by
 * index.
 */
#include "engine/ui/drawing/CanvasBatcher.h"

#include "engine/base/Global.h"
#include "engine/ui/drawing/ShapeAtlas.h"

namespace Engine {

namespace {

/// How far a shadow or an overflowing text may reach beyond its rectangle and still be drawn into a mask.
constexpr float overhang = 32.0f;

// A negative distance shrinks the area, which GeometryOf uses to cut the hole of a ring.
Rect Grown(const Rect& area, float distance) {
    return Rect::FromMinMax(area.Min() - distance, area.Max() + distance);
}

Rect OnCanvas(const Rect& area, const Mat4& toCanvas) {
    // A turned rectangle gives the upright box around it, so clip tests err towards drawing.
    const Bounds bounds = Bounds::FromMinMax({area.Min(), 0}, {area.Max(), 0}).Transformed(toCanvas);
    return Rect::FromMinMax(Vec2(bounds.Min()), Vec2(bounds.Max()));
}

bool IsWithinClip(const Rect& area, const DrawState& state) {
    return state.clip.Overlaps(OnCanvas(Grown(area, overhang), state.toCanvas));
}

bool Encloses(const Rect& outer, const Rect& inner) {
    constexpr float slack = 0.5f;
    return glm::all(glm::lessThanEqual(outer.Min(), inner.Min() + slack)) &&
           glm::all(glm::greaterThanEqual(outer.Max() + slack, inner.Max()));
}

Rect Union(const Rect& one, const Rect& other) {
    return Rect::FromMinMax(glm::min(one.Min(), other.Min()), glm::max(one.Max(), other.Max()));
}

/// A canvas inside another still fades with the groups above it.
Color TintAbove(const RectTransform& root) {
    // Only the tint of this state is handed on. Placement and clip start afresh at the canvas's
    // root.
    DrawState state;
    for (const RectTransform* above = root.ParentRect(); above; above = above->ParentRect()) {
        for (const UiElement* element : above->Elements())
            element->Style(state);
    }
    return state.tint;
}

/// Writes the vertex streams that the canvas shaders read (UiPass.glsl).
void Append(MeshData& data, const UiGeometry& geometry, const DrawState& state) {
    // The floor keeps the divisions below from dividing by zero where the clip has a hard edge.
    const Vec2 fade = glm::max(state.clipFade, 0.5f);
    const bool isFaded = state.tint.a < 1.0f;
    for (const UiGeometry::Polygon& polygon : geometry.Polygons()) {
        // Covered polygons can be left out only while the tint is opaque, as a faded cover would
        // let them show through.
        if (polygon.paint.isCovered && !isFaded)
            continue;

        const auto first = static_cast<std::uint32_t>(data.positions.size());
        const RoundedBox& box = polygon.paint.box;
        const Vec2 halfSize = box.area.Size() / 2.0f;
        // Held to half the shorter side: a box of 100 by 20 with a radius of 30 gets 10.
        const float radius = std::min({box.radius, halfSize.x, halfSize.y});
        const Vec4 color = (polygon.paint.color * state.tint).Linear().Rgba();

        for (const UiGeometry::Vertex& vertex : geometry.VerticesOf(polygon)) {
            const Vec3 position = TransformPoint(state.toCanvas, {vertex.position, 0.0f});
            data.positions.push_back(position);
            data.colors.push_back(color);
            data.uvs.push_back(vertex.uv);
            data.extras[0].emplace_back(vertex.position - box.area.Center(), halfSize);
            data.extras[1].emplace_back(radius, box.softness, box.border, polygon.paint.dilation);
            data.extras[2].emplace_back((Vec2(position) - state.clip.Min()) / fade,
                                        (state.clip.Max() - Vec2(position)) / fade);
        }

        // A fan from the first vertex, which suits convex polygons: vertices 4 to 7 give 4 5 6 and
        // 4 6 7. Fewer than three vertices give no triangle.
        for (std::uint32_t last = first + 2; last < data.positions.size(); ++last)
            data.indices.insert(data.indices.end(), {first, last - 1, last});
    }
}

} // namespace

bool CanvasBatcher::Update(RectTransform& root) {
    items.clear();
    Collect(root, {.tint = TintAbove(root)});
    // A graphic's version is part of its item, so a change of geometry shows here as surely as a
    // move or a fade.
    if (items == builtItems)
        return false;

    builtItems = items;
    Rebuild();
    return true;
}

bool CanvasBatcher::Shows(const Graphic& graphic) const {
    return std::ranges::find(builtItems, &graphic, &Item::graphic) != builtItems.end();
}

void CanvasBatcher::Collect(const RectTransform& rect, DrawState state) {
    // Kept from before the elements style the state, so that the mask test for a ring uses the
    // control's size without their scaling.
    const Mat4 placed = state.toCanvas;
    std::optional<Ring> ring;
    for (const UiElement* element : rect.Elements()) {
        element->Style(state);
        if (!ring)
            ring = element->RingAround();
    }
    // Leaves out the children too, and none of these graphics is refreshed while hidden.
    if (state.tint.a <= 0.0f)
        return;

    std::optional<RoundedBox> ringBox;
    if (ring) {
        // A gap of 2 and a width of 3 grow the rectangle by 5. The radius grows as much, so that
        // the corners stay concentric.
        const float reach = ring->gap + ring->width;
        ringBox = {
            .area = Grown(rect.LocalRect(), reach), .radius = ring->radius + reach, .border = ring->width};

        // Selected by the keys, a control that lies wholly within its mask is drawn whole, swollen and in its
        // ring, as a tile at the edge of a shelf is; one that is scrolled partly out of view stays cut.
        if (Encloses(state.clip, OnCanvas(rect.LocalRect(), placed)))
            state.clip = Union(state.clip, OnCanvas(ringBox->area, state.toCanvas));
    }

    for (UiElement* element : rect.Elements()) {
        Graphic* graphic = element->AsGraphic();
        if (graphic && IsWithinClip(rect.LocalRect(), state))
            items.push_back({graphic, graphic->Refresh(), state});
    }

    // StyleChildren may change the state for what lies below, but the ring belongs to this
    // rectangle and needs the state from before.
    const DrawState own = state;
    for (const UiElement* element : rect.Elements())
        element->StyleChildren(state);

    const Mat4 toCanvas = state.toCanvas;
    for (const GameObject* object : rect.Owner().Children()) {
        const RectTransform* child = object->IsActiveSelf() ? RectTransform::Of(object) : nullptr;
        if (child && !child->HasCanvas()) {
            // Starts from the parent's matrix for each child, or siblings would pile up each
            // other's placements.
            state.toCanvas =
                toCanvas *
                Placement{child->LocalPosition(), child->LocalRotation(), child->LocalScale()}.ToMatrix();
            Collect(*child, state);
        }
    }

    // Over the whole of the rectangle's content, and so after it.
    if (ringBox && IsWithinClip(ringBox->area, own))
        items.push_back({.state = own, .ring = ringBox, .ringColor = ring->color});
}

const UiGeometry& CanvasBatcher::GeometryOf(const Item& item) {
    if (item.graphic)
        return item.graphic->Geometry();

    // The inside of a ring is never drawn, and so need not be paid for.
    const RoundedBox& box = *item.ring;
    // One buffer serves every ring, so the returned reference holds only until the next ring is
    // asked for.
    ringGeometry.Clear();
    const float radius = std::min({box.radius, box.area.width / 2.0f, box.area.height / 2.0f});
    // A box of 100 by 40 with a radius of 10 and a border of 3 is shrunk by 5 + 3 + 1 = 9 on each
    // side, which leaves a hole of 82 by 22. A box too small for a hole passes an empty one.
    const Rect hole = Grown(box.area, -(radius / 2.0f + box.border + 1.0f));
    ringGeometry.AddBox(box, item.ringColor, hole.width > 0.0f && hole.height > 0.0f ? hole : Rect{});
    return ringGeometry;
}

void CanvasBatcher::Rebuild() {
    MeshData& data = mesh->Edit();
    data.Clear();
    materials.clear();

    BatchKey current;
    for (const Item& item : items) {
        const UiGeometry& geometry = GeometryOf(item);
        // Skipped before its key is looked at, so that an empty graphic does not split the batch
        // around it.
        if (geometry.Polygons().empty())
            continue;

        // A ring takes the empty key, and so joins neighbours that draw from the shape atlas with
        // the standard material.
        const BatchKey wanted = item.graphic
                                    ? BatchKey{item.graphic->Picture(), item.graphic->SharedMaterial(),
                                               item.graphic->IsLargeAndPlain()}
                                    : BatchKey{};
        // The first batch needs the test for emptiness, since its key may equal the default one in
        // current.
        if (materials.empty() || wanted != current) {
            current = wanted;
            BeginBatch(wanted);
            data.subMeshes.push_back({.firstIndex = static_cast<std::uint32_t>(data.indices.size())});
        }

        Append(data, geometry, item.state);
        SubMesh& batch = data.subMeshes.back();
        batch.indexCount = static_cast<std::uint32_t>(data.indices.size()) - batch.firstIndex;
    }

    // A spare material must not keep a picture alive.
    if (standardMaterials.size() > materials.size())
        standardMaterials.resize(materials.size());
}

void CanvasBatcher::BeginBatch(const BatchKey& key) {
    static const PropertyId mainTexture("_MainTex");
    static const PropertyId pictureKeyword("PICTURE");
    static const PropertyId plainKeyword("PLAIN");

    // Grows by one at most, as each call adds one material, and thereby makes the index below
    // valid.
    if (standardMaterials.size() <= materials.size())
        standardMaterials.push_back(Material::Create("Ui"));

    // A given material is cloned, so that the texture and keywords set here do not reach its other
    // users.
    const std::shared_ptr<Material> own =
        key.material ? key.material->Clone() : standardMaterials[materials.size()];
    own->SetTexture(mainTexture, key.picture ? key.picture : Global<ShapeAtlas>().GetTexture());
    // Both keywords are set either way, because a reused material still has those of its last
    // batch.
    own->SetKeyword(pictureKeyword, key.picture != nullptr);
    own->SetKeyword(plainKeyword, key.isPlain);
    materials.push_back(own);
}

} // namespace Engine
