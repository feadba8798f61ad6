#include "game/painting/canvas/MiniMeshAsset.h"

#include <algorithm>

namespace Marovane::Painting {
namespace {

using Triangle = std::span<const std::uint32_t>;

std::vector<Triangle> SurfaceTriangles(const Mesh& mesh) {
    std::vector<Triangle> triangles;
    const auto indices = mesh.Indices(0);
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
        triangles.push_back(indices.subspan(i, 3));
    return triangles;
}

Bounds BoundsOf(const MeshData& mesh, Triangle triangle) {
    Bounds bounds{mesh.positions[triangle[0]]};
    for (const std::uint32_t corner : triangle)
        bounds.Encapsulate(mesh.positions[corner]);
    return bounds;
}

Ref<Mesh> CutAround(const MeshData& source, std::span<const Triangle> triangles, Vec3 centre, float reach) {
    MeshData piece;
    for (const Triangle triangle : triangles) {
        if (glm::distance(BoundsOf(source, triangle).ClosestPoint(centre), centre) > reach)
            continue;

        for (const std::uint32_t corner : triangle) {
            piece.indices.push_back(static_cast<std::uint32_t>(piece.positions.size()));
            piece.positions.push_back(source.positions[corner]);
            piece.normals.push_back(source.normals.at(corner));
            piece.uvs.push_back(source.uvs.at(corner));
        }
    }
    return std::make_shared<Mesh>(std::move(piece));
}

std::vector<MiniMeshStruct> Cut(const Mesh& source, float spacing, float findRange) {
    const std::vector<Triangle> triangles = SurfaceTriangles(source);

    std::vector<MiniMeshStruct> pieces;
    for (const Triangle triangle : triangles) {
        const auto corners = source.Positions();
        const Vec3 centre = (corners[triangle[0]] + corners[triangle[1]] + corners[triangle[2]]) / 3.0f;
        const auto isNear = [&](const MiniMeshStruct& piece) {
            return glm::distance(piece.centreOfMass, centre) < spacing;
        };
        if (std::ranges::none_of(pieces, isNear))
            pieces.push_back({CutAround(source.Data(), triangles, centre, 2.0f * findRange), centre});
    }
    return pieces;
}

} // namespace

void MiniMeshAsset::Describe(TypeBuilder<MiniMeshAsset>& type) {
    type.Field("sourceMeshRef", &MiniMeshAsset::sourceMeshRef);
    type.Field("meshId", &MiniMeshAsset::meshId);
    type.Field("miniMeshGeneratingMeshRef", &MiniMeshAsset::miniMeshGeneratingMeshRef);
    type.Field("miniMeshInterDistanceSmall", &MiniMeshAsset::miniMeshInterDistanceSmall);
    type.Field("miniMeshInterDistanceLarge", &MiniMeshAsset::miniMeshInterDistanceLarge);
    type.Field("octreeSmallFindRange", &MiniMeshAsset::octreeSmallFindRange);
    type.Field("octreeLargeFindRange", &MiniMeshAsset::octreeLargeFindRange);
}

void MiniMeshAsset::CutPieces() {
    if (!sourceMeshRef)
        return;

    miniMeshesSmall = Cut(*sourceMeshRef, miniMeshInterDistanceSmall, octreeSmallFindRange);
    miniMeshesLarge = Cut(*sourceMeshRef, miniMeshInterDistanceLarge, octreeLargeFindRange);
}

void MiniMeshDatabase::Describe(TypeBuilder<MiniMeshDatabase>& type) {
    type.Field("miniMeshAssets", &MiniMeshDatabase::miniMeshAssets);
}

} // namespace Marovane::Painting
