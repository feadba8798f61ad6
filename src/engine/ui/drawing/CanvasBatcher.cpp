#include "engine/ui/drawing/CanvasBatcher.h"

#include "engine/base/Global.h"
#include "engine/ui/drawing/ShapeAtlas.h"

namespace Engine {

namespace {

/// How far a shadow or an overflowing text may reach beyond its rectangle and still be drawn into a mask.
constexpr float overhang = 32.0f;

bool IsWithinClip(const Rect& area, const DrawState& state) {
    const Bounds bounds = Bounds::FromMinMax({area.Min() - overhang, 0}, {area.Max() + overhang, 0})
                              .Transformed(state.toCanvas);
    return state.clip.Overlaps(Rect::FromMinMax(Vec2(bounds.Min()), Vec2(bounds.Max())));
}

/// A canvas inside another still fades with the groups above it.
Color TintAbove(const RectTransform& root) {
    DrawState state;
    for (const RectTransform* above = root.ParentRect(); above; above = above->ParentRect()) {
        for (const UiElement* element : above->Elements())
            element->Style(state);
    }
    return state.tint;
}

/// Writes the vertex streams that the canvas shaders read (UiPass.glsl).
void Append(MeshData& data, const UiGeometry& geometry, const DrawState& state) {
    const Vec2 fade = glm::max(state.clipFade, 0.5f);
    const bool isFaded = state.tint.a < 1.0f;
    for (const UiGeometry::Polygon& polygon : geometry.Polygons()) {
        if (polygon.paint.isCovered && !isFaded)
            continue;

        const auto first = static_cast<std::uint32_t>(data.positions.size());
        const RoundedBox& box = polygon.paint.box;
        const Vec2 halfSize = box.area.Size() / 2.0f;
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

        for (std::uint32_t last = first + 2; last < data.positions.size(); ++last)
            data.indices.insert(data.indices.end(), {first, last - 1, last});
    }
}

} // namespace

bool CanvasBatcher::Update(RectTransform& root) {
    items.clear();
    Collect(root, {.tint = TintAbove(root)});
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
    for (const UiElement* element : rect.Elements())
        element->Style(state);
    if (state.tint.a <= 0.0f)
        return;

    for (UiElement* element : rect.Elements()) {
        Graphic* graphic = element->AsGraphic();
        if (graphic && IsWithinClip(rect.LocalRect(), state))
            items.push_back({graphic, graphic->Refresh(), state});
    }

    for (const UiElement* element : rect.Elements())
        element->StyleChildren(state);

    const Mat4 toCanvas = state.toCanvas;
    for (const GameObject* object : rect.Owner().Children()) {
        const RectTransform* child = object->IsActiveSelf() ? RectTransform::Of(object) : nullptr;
        if (child && !child->HasCanvas()) {
            state.toCanvas =
                toCanvas *
                Placement{child->LocalPosition(), child->LocalRotation(), child->LocalScale()}.ToMatrix();
            Collect(*child, state);
        }
    }
}

void CanvasBatcher::Rebuild() {
    MeshData& data = mesh->Edit();
    data.Clear();
    materials.clear();

    BatchKey current;
    for (const Item& item : items) {
        const UiGeometry& geometry = item.graphic->Geometry();
        if (geometry.Polygons().empty())
            continue;

        const BatchKey wanted{item.graphic->Picture(), item.graphic->SharedMaterial(),
                              item.graphic->IsLargeAndPlain()};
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

    if (standardMaterials.size() <= materials.size())
        standardMaterials.push_back(Material::Create("Ui"));

    const std::shared_ptr<Material> own =
        key.material ? key.material->Clone() : standardMaterials[materials.size()];
    own->SetTexture(mainTexture, key.picture ? key.picture : Global<ShapeAtlas>().GetTexture());
    own->SetKeyword(pictureKeyword, key.picture != nullptr);
    own->SetKeyword(plainKeyword, key.isPlain);
    materials.push_back(own);
}

} // namespace Engine
