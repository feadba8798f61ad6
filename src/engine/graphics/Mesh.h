#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/assets/Asset.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Engine {

namespace Gl {
class MeshObject;
}

/// A run of a mesh's indices, drawn with one material.
struct SubMesh {
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;

    bool operator==(const SubMesh&) const = default;
};

/// Triangles of one sub-mesh that lie together and face about the same way, so that a view can leave them out
/// where they are out of sight or all face away (Mesh::CutIntoPieces).
struct MeshPiece {
    SubMesh range;
    Bounds bounds;  ///< Of its vertices, in the mesh's space.
    Vec3 facing{0}; ///< Of unit length: the way its faces look on the whole; zero where they look every way.
    float spread = 0; ///< The greatest angle between `facing` and a face's own, in radians.
    int group = -1;   ///< Of Mesh::Groups(), or -1 for none.
};

/// One of the things that a mesh was merged from (StaticBatch) which has a coarser form for far away: its
/// triangles as they are near, in a sub-mesh that is drawn, and as they are far, in one that no material draws
/// by itself. A view that sees it from its renderer's `farFrom` or farther draws the far ones in place of the
/// near ones (DrawList::ChoosePieces).
struct MeshGroup {
    Bounds bounds; ///< Of the thing, in the mesh's space.
    int subMesh = 0;
    SubMesh near;
    int farSubMesh = 0;
    SubMesh far;
};

/// How far each vertex and its normal move when the shape has its full weight.
struct BlendShape {
    std::string name;
    std::vector<Vec3> positionOffsets;
    std::vector<Vec3> normalOffsets;
};

/// The vertices and triangles of a mesh. Triangles are clockwise when seen from the front.
/// A vertex stream is either empty or as long as `positions`.
struct MeshData {
    std::vector<Vec3> positions;             ///< `inPosition` in shaders.
    std::vector<Vec3> normals;               ///< `inNormal`; (0, 0, -1) when empty.
    std::vector<Vec4> colors;                ///< `inColor`, linear; white when empty.
    std::vector<Vec2> uvs;                   ///< `inUv`.
    std::array<std::vector<Vec4>, 3> extras; ///< `inExtra0` to `inExtra2`, for a shader's own purposes.
    std::vector<std::uint32_t> indices;
    std::vector<SubMesh> subMeshes; ///< Left empty, all the indices are sub-mesh 0.
    std::vector<BlendShape> blendShapes;

    /// Keeps the memory, so that a mesh rebuilt every frame stops allocating.
    void Clear();

    /// Lets go of every stream but the positions, for a mesh of which only the depth is drawn.
    void KeepShapeOnly();

    /// Lets go of the room that the streams grew beyond their vertices, for a mesh that is built once and kept.
    void Fit();

    /// Makes one of the vertices that are the same in every stream, so that the driver shades each once, and lets
    /// go of those that no triangle uses then. Vertices that no triangle used before stay, after the rest. A mesh
    /// with blend shapes stays as it is, since its shapes may move two such vertices apart.
    void MergeSameVertices();

    /// Adds the two triangles between four vertices that run clockwise.
    void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);

    /// Sets each vertex's normal to the area-weighted mean of its triangles' faces, so that a shape whose
    /// triangles share vertices looks smooth.
    void ComputeNormals();

    SubMesh AllIndices() const { return {0, static_cast<std::uint32_t>(indices.size())}; }

    /// Appends a sub-mesh of `source`, moved by `placement`, with its normals, colours and UVs. Its extras, which
    /// mean what a shader makes of them, are copied as they are, and zero where one side has none.
    void Append(const MeshData& source, SubMesh range, const Mat4& placement);

    /// Appends the indices alone that Append gives the sub-mesh, for its vertices placed from `firstVertex` on,
    /// in the order of their first use; a mirrored placement turns each triangle round. Returns the vertex of
    /// `source` for each new one, valid until the next call.
    std::span<const std::uint32_t> AppendIndices(const MeshData& source, SubMesh range,
                                                 std::uint32_t firstVertex, bool isMirrored);
};

/// Of no size, at the origin, when there are no points.
Bounds BoundsAround(std::span<const Vec3> points);

/// Triangles to draw or to collide with. The data stays readable after it has gone to the GPU.
class Mesh : public Asset {
public:
    Mesh();
    explicit Mesh(MeshData data);
    ~Mesh() override;

    /// A unit square about the origin, facing -z, with UVs from 0 to 1.
    static const Ref<Mesh>& Quad();

    /// Covers the target from -1 to 1 when drawn with identity matrices.
    static const Ref<Mesh>& FullScreen();

    const MeshData& Data() const { return data; }

    /// Marks the mesh as changed. Call it anew for each change rather than keeping the reference.
    MeshData& Edit();

    /// Marks the vertices' streams as changed and nothing else: the caller moves vertices that are there, and
    /// leaves their count, the indices and the sub-meshes as they are, so that the GPU keeps its indices.
    MeshData& EditVertices();

    /// Differs after every Edit or EditVertices, and between any two meshes.
    std::uint64_t Version() const { return version; }

    /// Differs after every Edit, and between any two meshes; kept by EditVertices.
    std::uint64_t IndicesVersion() const { return indicesVersion; }

    std::span<const Vec3> Positions() const { return data.positions; }
    std::span<const std::uint32_t> Indices() const { return data.indices; }

    int SubMeshCount() const;

    /// Both are empty for a sub-mesh that does not exist.
    SubMesh SubMeshAt(int index) const;
    std::span<const std::uint32_t> Indices(int subMesh) const;

    /// The box around the vertices as they are now.
    const Bounds& LocalBounds() const;

    /// A coarser mesh with the same sub-meshes, which the sun's shadow map draws in this one's place; null
    /// where there is none. Whoever edits this mesh's shape edits the stand-in to match.
    const Ref<Mesh>& ShadowStandIn() const { return shadowStandIn; }
    void SetShadowStandIn(Ref<Mesh> standIn) { shadowStandIn = std::move(standIn); }

    /// What the shadow map draws for this mesh: its stand-in, or itself.
    const Mesh& ForShadows() const { return shadowStandIn ? *shadowStandIn : *this; }

    /// A coarser mesh with the same sub-meshes and streams, which a MovingBatch far from the camera draws in
    /// this one's place; null where there is none. A Model makes its own when first asked.
    virtual const Ref<Mesh>& FarStandIn() const { return farStandIn; }
    void SetFarStandIn(Ref<Mesh> standIn) { farStandIn = std::move(standIn); }

    /// What is drawn for this mesh far away: its far stand-in, or itself.
    const Mesh& ForFar() const { return FarStandIn() ? *FarStandIn() : *this; }

    /// `coarse`, with only its positions kept, as a stand-in for a mesh of `full`; null unless it has the same
    /// sub-meshes and at most three quarters of the triangles, which is what pays for a second mesh.
    static std::shared_ptr<Mesh> MakeShadowStandIn(const MeshData& full, MeshData coarse);

    /// Sorts the triangles of each sub-mesh for which `isCut` answers true into pieces of at most `maxTriangles`,
    /// by the way they face and then by where they lie, and numbers the vertices in the order that the new
    /// triangles meet them, so that a piece's vertices lie together. The triangles of a sub-mesh are drawn in
    /// another order then, which only a blended one would show. A piece holds triangles of one group alone, and
    /// each group's triangles keep their ranges. Edit() lets go of the pieces and the groups.
    void CutIntoPieces(const std::function<bool(int subMesh)>& isCut, int maxTriangles = 256,
                       std::vector<MeshGroup> groups = {});

    /// In the order of the sub-mesh's indices; empty where the sub-mesh is drawn whole.
    std::span<const MeshPiece> Pieces(int subMesh) const;

    /// Those that CutIntoPieces was given.
    std::span<const MeshGroup> Groups() const { return groups; }
    /// `coarse` with every stream, as a far stand-in for a mesh of `full`; null unless it has the same sub-meshes
    /// and at most seven eighths of the triangles.
    static std::shared_ptr<Mesh> MakeFarStandIn(const MeshData& full, MeshData coarse);

    /// For the graphics library's own use.
    Gl::MeshObject& Gpu() const { return *object; }

private:
    MeshData data;
    std::uint64_t version;
    std::uint64_t indicesVersion;
    mutable Bounds bounds;
    mutable std::uint64_t boundsVersion = 0;
    std::unique_ptr<Gl::MeshObject> object;
    Ref<Mesh> shadowStandIn;
    std::vector<MeshPiece> pieces;
    std::vector<std::uint32_t> firstPieces; ///< For each sub-mesh, then the end; empty without pieces.
    std::vector<MeshGroup> groups;
    Ref<Mesh> farStandIn;
};

} // namespace Engine
