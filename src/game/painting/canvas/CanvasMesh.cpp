/*
 * Turns a CanvasShape into a mesh: the outline becomes a row of ribs in UV space, and the builder
 * spans the front, the back and the sides between them. The front has to come first, because
 * sub-mesh 0 is the range of indices that starts at zero. The constructor and OnLoaded use the
 * same builder, so equal shapes give equal meshes.
 */
#include "game/painting/canvas/CanvasMesh.h"

#include "engine/scene/data/TypeBuilder.h"

#include <cmath>

namespace Marovane::Painting {
namespace {

/// Every stamp draws all of the surface's triangles, so there are no more of them than the eye needs.
constexpr int OvalSides = 64;
constexpr float DegreesPerStrip = 4.0f;

/// The face of a canvas in UV space: a row of upright strips, each given by its two left corners and closed
/// by the next. Strips serve ovals and bent rectangles alike, and a stamp touches few of them.
struct Rib {
    Vec2 bottom;
    Vec2 top;
};

std::vector<Rib> RibsOf(const CanvasShape& shape) {
    const bool isOval = shape.outline == CanvasOutline::Oval;
    // An oval has 64 / 2 = 32 strips, as each adds one side above and one below. A rectangle bent
    // by 90 degrees has 90 / 4 = 22.5, rounded up to 23, and a flat one still needs 1.
    const int strips =
        isOval ? OvalSides / 2 : std::max(1, CeilToInt(std::abs(shape.bend) / DegreesPerStrip));

    std::vector<Rib> ribs;
    // Runs to strips inclusive, because the last strip needs a rib to close it.
    for (int i = 0; i <= strips; ++i) {
        const float share = static_cast<float>(i) / static_cast<float>(strips);
        // Spaces the ribs of an oval by equal angles, which puts them closer together near its
        // ends. A share of 0.25 gives u = 0.146 and a half height of 0.354.
        const float u = isOval ? 0.5f - 0.5f * std::cos(share * pi) : share;
        // Rounding can take the sine of pi just below zero, which would swap top and bottom.
        const float halfHeight = isOval ? 0.5f * std::max(0.0f, std::sin(share * pi)) : 0.5f;
        ribs.push_back({{u, 0.5f - halfHeight}, {u, 0.5f + halfHeight}});
    }
    return ribs;
}

class CanvasBuilder {
public:
    explicit CanvasBuilder(const CanvasShape& shape) : shape(shape), ribs(RibsOf(shape)) {}

    MeshData Build() {
        AddFace(0.0f, false);
        const auto surfaceIndices = static_cast<std::uint32_t>(mesh.indices.size());

        AddFace(shape.depth, true);
        AddSides();
        const auto bodyIndices = static_cast<std::uint32_t>(mesh.indices.size()) - surfaceIndices;

        mesh.subMeshes = {{0, surfaceIndices}, {surfaceIndices, bodyIndices}};
        // Moves the mesh out, so a builder can build only once.
        return std::move(mesh);
    }

private:
    // The middle faces straight along -z. With a bend of 180 degrees, the right edge at u = 1 is
    // turned by 90 and faces +x.
    Vec3 NormalAt(Vec2 uv) const {
        const float angle = (uv.x - 0.5f) * shape.bend * degreesToRadians;
        return {std::sin(angle), 0.0f, -std::cos(angle)};
    }

    Vec3 PointAt(Vec2 uv, float depth) const {
        const Vec3 flat((uv - 0.5f) * Vec2(shape.width, shape.height), depth);
        // A flat canvas has no finite radius, and the division below would be by zero.
        if (shape.bend == 0.0f)
            return flat;

        // Arc length over angle, so the width is kept along the curve: width 1 bent by 180 degrees
        // gives 0.318. The middle stays at z = depth, as on a flat canvas. A negative bend makes
        // the radius negative, which brings the sides forward.
        const float radius = shape.width / (shape.bend * degreesToRadians);
        return Vec3(0.0f, flat.y, radius) + NormalAt(uv) * (radius - depth);
    }

    std::uint32_t AddVertex(Vec2 uv, float depth, Vec3 normal) {
        mesh.positions.push_back(PointAt(uv, depth));
        mesh.normals.push_back(normal);
        mesh.uvs.push_back(uv);
        return static_cast<std::uint32_t>(mesh.positions.size() - 1);
    }

    void AddFace(float depth, bool isBack) {
        const float side = isBack ? -1.0f : 1.0f;
        for (std::size_t i = 0; i < ribs.size(); ++i) {
            const std::uint32_t bottom = AddVertex(ribs[i].bottom, depth, NormalAt(ribs[i].bottom) * side);
            const std::uint32_t top = AddVertex(ribs[i].top, depth, NormalAt(ribs[i].top) * side);
            // The back's corners go round the other way, to match its reversed normals. The
            // previous rib's corners lie two indices back, and the first rib has none to join.
            if (i > 0 && isBack)
                mesh.AddQuad(bottom, top, top - 2, bottom - 2);
            else if (i > 0)
                mesh.AddQuad(bottom - 2, top - 2, top, bottom);
        }
    }

    void AddSides() {
        for (std::size_t i = 1; i < ribs.size(); ++i) {
            AddSide(ribs[i - 1].top, ribs[i].top);
            AddSide(ribs[i].bottom, ribs[i - 1].bottom);
        }
        AddSide(ribs.front().bottom, ribs.front().top);
        AddSide(ribs.back().top, ribs.back().bottom);
    }

    /// Along an edge of the outline that runs clockwise.
    void AddSide(Vec2 from, Vec2 to) {
        // For a top edge running along +x with the normal at -z, this gives +y.
        const Vec3 outwards = Normalized(glm::cross(PointAt(to, 0.0f) - PointAt(from, 0.0f), NormalAt(from)));
        // An edge without length has no direction, as where the top and bottom of an oval meet at
        // its ends.
        if (outwards == Vec3(0.0f))
            return;

        // Each side has four vertices of its own, since the face's vertices carry other normals.
        const std::uint32_t first = AddVertex(from, 0.0f, outwards);
        AddVertex(from, shape.depth, outwards);
        AddVertex(to, shape.depth, outwards);
        AddVertex(to, 0.0f, outwards);
        mesh.AddQuad(first, first + 1, first + 2, first + 3);
    }

    // Only a reference, so the shape must outlive the builder.
    const CanvasShape& shape;
    const std::vector<Rib> ribs;
    MeshData mesh;
};

} // namespace

void CanvasShape::Describe(TypeBuilder<CanvasShape>& type) {
    type.Field("outline", &CanvasShape::outline);
    type.Field("width", &CanvasShape::width).Range(0.01f, 100.0f);
    type.Field("height", &CanvasShape::height).Range(0.01f, 100.0f);
    type.Field("depth", &CanvasShape::depth).Range(0.0f, 1.0f);
    type.Field("bend", &CanvasShape::bend).Range(-360.0f, 360.0f);
}

CanvasMesh::CanvasMesh(const CanvasShape& shape) : Mesh(CanvasBuilder(shape).Build()), shape(shape) {}

void CanvasMesh::Describe(TypeBuilder<CanvasMesh>& type) {
    type.Field("shape", &CanvasMesh::shape);
    type.Field("meshId", &CanvasMesh::meshId);
}

MeshId CanvasMesh::IdOf(const Mesh* mesh) {
    // The cast gives null for a null mesh as well as for another kind of mesh.
    const auto* canvasMesh = dynamic_cast<const CanvasMesh*>(mesh);
    return canvasMesh ? canvasMesh->Id() : MeshId();
}

void CanvasMesh::OnLoaded() {
    // The default constructor builds nothing, so the mesh is made here from the loaded shape.
    Edit() = CanvasBuilder(shape).Build();
}

} // namespace Marovane::Painting
