/*
 * Cuts the first sub-mesh of a source mesh into overlapping pieces, once with the small settings
 * and once with the large. Each list of pieces runs parallel to a list of centres, so entry i of
 * one belongs to entry i of the other. OnLoaded cuts only when no pieces were loaded, and then
 * checks that the lists match in length.
 */
#include "game/painting/canvas/MiniMeshAsset.h"

#include <algorithm>

namespace Marovane::Painting {
namespace {

using Triangle = std::span<const std::uint32_t>;

// The triangles are views into the mesh's own indices, so the mesh must outlive them.
std::vector<Triangle> SurfaceTriangles(const Mesh& mesh) {
    std::vector<Triangle> triangles;
    const auto indices = mesh.Indices(0);
    // Leftover indices that make no whole triangle are skipped: 8 indices give 2 triangles.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
        triangles.push_back(indices.subspan(i, 3));
    return triangles;
}

Bounds BoundsOf(const MeshData& mesh, Triangle triangle) {
    // Starts at a corner, so that the box does not take in the origin.
    Bounds bounds{mesh.positions[triangle[0]]};
    for (const std::uint32_t corner : triangle)
        bounds.Encapsulate(mesh.positions[corner]);
    return bounds;
}

/// Whole triangles of the source, so that a stamp covers the same texels on a piece as on the whole mesh.
Ref<Mesh> CutAround(const MeshData& source, std::span<const Triangle> triangles, Vec3 centre, float reach) {
    MeshData piece;
    for (const Triangle triangle : triangles) {
        // Measures to the triangle's box, which is never farther than the triangle itself. No
        // triangle within reach is missed, though one a little beyond it may be included.
        if (glm::distance(BoundsOf(source, triangle).ClosestPoint(centre), centre) > reach)
            continue;

        for (const std::uint32_t corner : triangle) {
            // Read before the position is added, so it is the new vertex's index. Corners are not
            // shared: two neighbouring triangles give six vertices.
            piece.indices.push_back(static_cast<std::uint32_t>(piece.positions.size()));
            piece.positions.push_back(source.positions[corner]);
            // Throws when the source has no normal for this corner, as the next line does for a
            // missing UV.
            piece.normals.push_back(source.normals.at(corner));
            piece.uvs.push_back(source.uvs.at(corner));
        }
    }
    return std::make_shared<Mesh>(std::move(piece));
}

void Cut(const Mesh& source, float spacing, float reach, std::vector<Ref<Mesh>>& pieces,
         std::vector<Vec3>& centres) {
    const std::vector<Triangle> triangles = SurfaceTriangles(source);
    const auto corners = source.Positions();

    pieces.clear();
    centres.clear();
    for (const Triangle triangle : triangles) {
        const Vec3 centre = (corners[triangle[0]] + corners[triangle[1]] + corners[triangle[2]]) / 3.0f;
        // Compares with kept centres only, so the result depends on the order of the triangles.
        // With a spacing of 1 and centres in a row at 0, 0.6 and 1.1, the second is skipped and
        // the third is kept.
        const auto isNear = [&](Vec3 other) { return glm::distance(other, centre) < spacing; };
        if (std::ranges::any_of(centres, isNear))
            continue;

        // Picks from all triangles, including those already in other pieces, which is why pieces
        // overlap.
        pieces.push_back(CutAround(source.Data(), triangles, centre, reach));
        centres.push_back(centre);
    }
}

} // namespace

void MiniMeshAsset::Describe(TypeBuilder<MiniMeshAsset>& type) {
    type.Field("sourceMeshRef", &MiniMeshAsset::sourceMeshRef);
    type.Field("meshId", &MiniMeshAsset::meshId);
    type.Field("miniMeshGeneratingMeshRef", &MiniMeshAsset::miniMeshGeneratingMeshRef);
    type.Field("leastMiniMeshesSmall", &MiniMeshAsset::leastMiniMeshesSmall);
    type.Field("miniMeshInterDistanceSmall", &MiniMeshAsset::miniMeshInterDistanceSmall);
    type.Field("miniMeshIntraDistanceSmall", &MiniMeshAsset::miniMeshIntraDistanceSmall);
    type.Field("leastMiniMeshesLarge", &MiniMeshAsset::leastMiniMeshesLarge);
    type.Field("miniMeshInterDistanceLarge", &MiniMeshAsset::miniMeshInterDistanceLarge);
    type.Field("miniMeshIntraDistanceLarge", &MiniMeshAsset::miniMeshIntraDistanceLarge);
    type.Field("miniMeshesSmall", &MiniMeshAsset::miniMeshesSmall);
    type.Field("miniMeshesLarge", &MiniMeshAsset::miniMeshesLarge);
    type.Field("miniMeshPositionsSmall", &MiniMeshAsset::miniMeshPositionsSmall);
    type.Field("miniMeshPositionsLarge", &MiniMeshAsset::miniMeshPositionsLarge);
    type.Field("largeMeshCutoff", &MiniMeshAsset::largeMeshCutoff);
    type.Field("octreeSmallFindRange", &MiniMeshAsset::octreeSmallFindRange);
    type.Field("octreeLargeFindRange", &MiniMeshAsset::octreeLargeFindRange);
    type.Field("colliderMesh", &MiniMeshAsset::colliderMesh);
    type.Field("submeshIndex", &MiniMeshAsset::submeshIndex);
    type.Field("colliderSubmesh", &MiniMeshAsset::colliderSubmesh);
}

float MiniMeshAsset::BoundsSize() const {
    // The diagonal of the bounding box: sides of 3, 4 and 0 give 5.
    return sourceMeshRef ? glm::length(sourceMeshRef->LocalBounds().Size()) : 0.0f;
}

void MiniMeshAsset::CutPieces() {
    if (!sourceMeshRef)
        return;

    // The reach is at least twice the find range: a distance of 0.5 with a find range of 0.3 gives
    // 0.6.
    const float smallReach = std::max(miniMeshIntraDistanceSmall, 2.0f * octreeSmallFindRange);
    const float largeReach = std::max(miniMeshIntraDistanceLarge, 2.0f * octreeLargeFindRange);
    Cut(*sourceMeshRef, miniMeshInterDistanceSmall, smallReach, miniMeshesSmall, miniMeshPositionsSmall);
    Cut(*sourceMeshRef, miniMeshInterDistanceLarge, largeReach, miniMeshesLarge, miniMeshPositionsLarge);
}

void MiniMeshAsset::OnLoaded() {
    // One filled list is enough to keep both as they were loaded.
    if (miniMeshesSmall.empty() && miniMeshesLarge.empty())
        CutPieces();

    // Matters for loaded lists, since Cut adds to both together. With no source mesh and nothing
    // loaded, all four are empty and pass.
    if (miniMeshesSmall.size() != miniMeshPositionsSmall.size() ||
        miniMeshesLarge.size() != miniMeshPositionsLarge.size())
        throw std::invalid_argument(
            fmt::format("{}: every piece needs one position, and every position one piece", Name()));
}

void MiniMeshDatabase::Describe(TypeBuilder<MiniMeshDatabase>& type) {
    type.Field("miniMeshAssets", &MiniMeshDatabase::miniMeshAssets);
}

} // namespace Marovane::Painting
