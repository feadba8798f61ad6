#include "engine/graphics/models/ShapeMerger.h"

#include "engine/base/Random.h"
#include "engine/base/Rotation.h"
#include "engine/graphics/models/Model.h"
#include "engine/graphics/models/Surfaces.h"
#include "engine/scene/assets/ColorTable.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {
namespace {

constexpr int maxNesting = 16;
constexpr std::size_t maxCopies = 100'000;
constexpr int defaultRoundSegments = 12;
constexpr int defaultTubeSegments = 6;

/// A tube this thin or thinner carries its radius in `inExtra0.x`: far away it is narrower than a pixel, and where
/// no samples smooth the edges, Lit draws it a pixel wide rather than broken into dashes.
constexpr float thinTubeRadius = 0.06f;

/// What a shape hands down to its surface and to the shapes inside it.
struct Inherited {
    Mat4 placement{1};
    const ColorNames* palette = nullptr;
    Vec4 color{1};
    float brightness = 1;
    Ref<Material> material;
    int nesting = 0;
    bool isLeftOut = false;
    bool isAsNear = false; ///< Far, but with all its segments and bevels.
};

int KindCount(const Shape& shape) {
    return (shape.box != Vec3(0)) + (shape.sphere != Vec3(0)) + !shape.lathe.empty() +
           !shape.extrusion.empty() + !shape.tube.empty() + (shape.model != nullptr) + !shape.shapes.empty();
}

/// Half as many, but never fewer than `least` where there were more.
int CoarseSegments(int segments, int least) {
    return std::max(std::min(segments, least), (segments + 1) / 2);
}

MeshData SurfaceOf(const Shape& shape, ShapeDetail detail) {
    using namespace Surfaces;
    const auto segmentsOr = [&](int fallback) {
        const int segments = shape.segments > 0 ? shape.segments : fallback;
        // A wobbled surface keeps its points, since the noise that moves them would draw another outline.
        if (detail == ShapeDetail::Full || shape.wobble > 0)
            return segments;
        // A tube of four sides and a lathe or sphere of six still cast round shadows at the map's texels.
        const int coarse = CoarseSegments(segments, !shape.tube.empty() ? 4 : shape.box != Vec3(0) ? 1 : 6);
        // Seen lit, an odd number leaves a round shape narrower on one side than on the other, which shows
        // on a collar or a head as it turns.
        return detail == ShapeDetail::Far && coarse % 2 == 1 && coarse < segments ? coarse + 1 : coarse;
    };

    const float bevel = detail == ShapeDetail::Far ? 0.0f : shape.bevel;
    if (shape.box != Vec3(0))
        return RoundedBox(shape.box, bevel, segmentsOr(1));
    if (shape.sphere != Vec3(0))
        return Ellipsoid(shape.sphere, segmentsOr(defaultRoundSegments));
    if (!shape.lathe.empty())
        return Lathe(Smoothed(shape.lathe, shape.smooth, false), segmentsOr(defaultRoundSegments), shape.arc);
    if (!shape.extrusion.empty())
        return Extrusion(Smoothed(shape.extrusion, shape.smooth, true), shape.depth, bevel);
    if (!shape.tube.empty())
        return Tube(Smoothed(shape.tube, shape.smooth, false), shape.radii, segmentsOr(defaultTubeSegments));
    return {};
}

Vec4 LinearColorOf(std::string name, const ColorNames& palette) {
    for (int step = 0; step < maxNesting && palette.contains(name); ++step)
        name = palette.at(name);

    std::optional<Color> color = Color::FromHex(name);
    if (!color)
        color = ColorTable::Find(name);
    if (!color)
        throw std::invalid_argument(fmt::format("'{}' is not a colour, nor the name of one", name));
    return color->Linear().Rgba();
}

std::vector<Mat4> CopyPlacements(const Shape& shape) {
    std::vector<Mat4> copies{Mat4(1)};
    for (const ShapeRepeat& repeat : shape.repeat) {
        if (copies.size() * repeat.count > maxCopies)
            throw std::invalid_argument("it has too many copies");

        const std::vector<Mat4> row = std::exchange(copies, {});
        for (int i = 0; i < repeat.count; ++i) {
            const auto times = static_cast<float>(i);
            const Mat4 offset = Placement{repeat.step * times, FromEuler(repeat.turn * times)}.ToMatrix();
            for (const Mat4& copy : row)
                copies.push_back(offset * copy);
        }
    }
    return copies;
}

/// Depends on the position alone, so that vertices which coincide stay together.
Vec3 Noise(Vec3 point) {
    const Vec3 noise(PerlinNoise(point.y + point.x * 0.37f, point.z), PerlinNoise(point.z + 17.3f, point.x),
                     PerlinNoise(point.x + point.z * 0.37f, point.y + 41.7f));
    return (noise - 0.5f) * 4.0f;
}

Vec2 ProjectedUv(Vec3 position, Vec3 normal) {
    const Vec3 facing = glm::abs(normal);
    if (facing.y >= facing.x && facing.y >= facing.z)
        return {position.x, position.z};
    return {facing.x > facing.z ? position.z : position.x, position.y};
}

class Merger {
public:
    explicit Merger(ShapeDetail detail) : detail(detail) {}

    void AddAll(const std::vector<Shape>& shapes, const Inherited& inherited) {
        for (std::size_t i = 0; i < shapes.size(); ++i) {
            try {
                Add(shapes[i], inherited);
            } catch (const std::invalid_argument& error) {
                throw std::invalid_argument(fmt::format("shape {}: {}", i + 1, error.what()));
            }
        }
    }

    MergedShapes Finish() const {
        MergedShapes merged;
        for (const auto& [material, surfaces] : groups) {
            const auto firstIndex = static_cast<std::uint32_t>(merged.mesh.indices.size());
            merged.mesh.Append(surfaces, surfaces.AllIndices(), Mat4(1));
            merged.mesh.subMeshes.push_back({firstIndex, surfaces.AllIndices().indexCount});
            merged.materials.push_back(material);
        }
        return merged;
    }

private:
    void Add(const Shape& shape, Inherited inherited) {
        if (KindCount(shape) != 1)
            throw std::invalid_argument("it needs one of box, sphere, lathe, extrusion, tube, model, shapes");
        if (++inherited.nesting > maxNesting)
            throw std::invalid_argument("it contains itself");
        // Left out, it still draws its copies' chances, so that those of the shapes after it fall as they do
        // near.
        if (detail == ShapeDetail::Far && shape.far == ShapeFar::None)
            inherited.isLeftOut = true;
        if (detail == ShapeDetail::Far && shape.far == ShapeFar::AsNear)
            inherited.isAsNear = true;

        ColorNames palette = shape.palette;
        palette.insert(inherited.palette->begin(), inherited.palette->end());
        if (shape.model)
            palette.insert(shape.model->palette.begin(), shape.model->palette.end());
        inherited.palette = &palette;

        if (shape.model && shape.model->material)
            inherited.material = shape.model->material;
        if (shape.material)
            inherited.material = shape.material;
        if (!shape.color.empty())
            inherited.color = LinearColorOf(shape.color, palette);

        MeshData surface = SurfaceOf(shape, inherited.isAsNear ? ShapeDetail::Full : detail);
        // Cells are for lighting by the vertex, which the shadow map does not need.
        if (shape.cell > 0 && (detail != ShapeDetail::Coarse || shape.wobble > 0))
            Surfaces::Subdivide(surface, shape.cell);

        const std::vector<Mat4> copies = CopyPlacements(shape);
        for (int side = 0; side < (shape.mirror ? 2 : 1); ++side) {
            for (std::size_t i = 0; i < copies.size(); ++i) {
                Inherited copy = inherited;
                copy.placement *= glm::scale(Mat4(1), {side == 0 ? 1 : -1, 1, 1}) * copies[i];
                if (!shape.colors.empty())
                    copy.color = LinearColorOf(shape.colors[i % shape.colors.size()], palette);
                AddCopy(shape, surface, copy);
            }
        }
    }

    void AddCopy(const Shape& shape, const MeshData& surface, Inherited copy) {
        const Vec3 at = shape.at + shape.jitter.at * NextOffset();
        const Vec3 turn = shape.turn + shape.jitter.turn * NextOffset();
        const Vec3 scale = shape.scale * (1 + shape.jitter.scale * NextOffset().x);
        copy.placement *= Placement{at, FromEuler(turn), scale}.ToMatrix();
        copy.brightness *= shape.brightness * (1 + shape.jitter.color * NextOffset().x);

        if (surface.indices.empty())
            AddAll(shape.model ? shape.model->shapes : shape.shapes, copy);
        else
            AddSurface(shape, surface, copy);
    }

    void AddSurface(const Shape& shape, MeshData surface, const Inherited& copy) {
        if (shape.wobble > 0) {
            const float frequency = 2.0f / glm::length(BoundsAround(surface.positions).extents);
            const Vec3 offset = NextOffset() * 50.0f;
            for (Vec3& position : surface.positions)
                position += Noise(position * frequency + offset) * shape.wobble;
        }
        // Its slot stays, empty, so that the far mesh's slots are the model's.
        if (copy.isLeftOut) {
            GroupOf(copy.material);
            return;
        }
        if (shape.isFaceted)
            Surfaces::Facet(surface);
        Paint(shape, surface, copy);

        // Only a thin tube keeps its radii, since a stream costs every vertex of the merged mesh.
        const float scale = std::cbrt(std::abs(glm::determinant(Mat3(copy.placement))));
        const bool isThin = !shape.tube.empty() && !shape.radii.empty() &&
                            *std::ranges::max_element(shape.radii) * scale <= thinTubeRadius;
        if (!isThin || surface.extras[0].size() != surface.positions.size())
            surface.extras[0].clear();

        MeshData& group = GroupOf(copy.material);
        const std::size_t firstVertex = group.positions.size();
        group.Append(surface, surface.AllIndices(), copy.placement);
        if (isThin) {
            for (std::size_t i = firstVertex; i < group.extras[0].size(); ++i)
                group.extras[0][i] *= scale;
        }
        if (shape.uv == ShapeUv::World) {
            for (std::size_t i = firstVertex; i < group.positions.size(); ++i)
                group.uvs[i] = ProjectedUv(group.positions[i], group.normals[i]);
        }
    }

    static void Paint(const Shape& shape, MeshData& surface, const Inherited& copy) {
        const Bounds bounds = BoundsAround(surface.positions);
        const Vec4 top = shape.topColor.empty() ? copy.color : LinearColorOf(shape.topColor, *copy.palette);
        for (const Vec3& position : surface.positions) {
            const Vec2 share(InverseLerp(bounds.Min().x, bounds.Max().x, position.x),
                             InverseLerp(bounds.Min().y, bounds.Max().y, position.y));
            surface.colors.push_back(Lerp(copy.color, top, share.y) * Vec4(Vec3(copy.brightness), 1));
            surface.uvs.push_back(share);
        }
    }

    MeshData& GroupOf(const Ref<Material>& material) {
        const auto found = std::ranges::find(groups, material, &Group::first);
        return found != groups.end() ? found->second : groups.emplace_back(material, MeshData()).second;
    }

    Vec3 NextOffset() {
        return {random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
    }

    using Group = std::pair<Ref<Material>, MeshData>;

    ShapeDetail detail;
    std::vector<Group> groups;
    Random random;
};

} // namespace

MergedShapes MergeShapes(const std::vector<Shape>& shapes, const ColorNames& palette, Ref<Material> material,
                         ShapeDetail detail) {
    Merger merger(detail);
    merger.AddAll(shapes,
                  {.palette = &palette, .material = material ? std::move(material) : Material::Plain()});
    return merger.Finish();
}

} // namespace Engine
