#pragma once

#include "engine/graphics/Mesh.h"
#include "game/painting/canvas/MeshIdDefinition.h"

#include <vector>

namespace Marovane::Painting {

/// The pieces of one canvas mesh: small parts of its surface, each with the point at its centre, so that a
/// stamp can be drawn with the piece around it instead of the whole mesh.
///
/// Pieces may be listed as they stand. Where none are listed, they are cut from the source mesh when the
/// asset is loaded: centres at least the inter distance apart, each piece holding every triangle of the
/// surface within its reach of the centre. The reach is at least twice the find range, which is all that a
/// stamp that the piece is chosen for can cover.
class MiniMeshAsset : public Asset {
public:
    Ref<Mesh> sourceMeshRef;
    Ref<MeshIdDefinition> meshId;
    Ref<Mesh> miniMeshGeneratingMeshRef; ///< For stamps that no piece serves; none stands for the whole mesh.

    int leastMiniMeshesSmall = 32;
    float miniMeshInterDistanceSmall = 0.105f; ///< The least distance between the centres of two pieces.
    float miniMeshIntraDistanceSmall = 0.135f; ///< How far a piece reaches from its centre, at the least.
    int leastMiniMeshesLarge = 8;
    float miniMeshInterDistanceLarge = 0.175f;
    float miniMeshIntraDistanceLarge = 0.45f;

    std::vector<Ref<Mesh>> miniMeshesSmall;
    std::vector<Ref<Mesh>> miniMeshesLarge;
    std::vector<Vec3> miniMeshPositionsSmall; ///< In mesh space: entry i is the centre of small piece i.
    std::vector<Vec3> miniMeshPositionsLarge;

    float largeMeshCutoff = 0.1f;
    float octreeSmallFindRange = 0.105f; ///< A piece serves a stamp when its distance, plus half the
    float octreeLargeFindRange = 0.305f; ///< stamp's extent, is below this.

    Ref<Mesh> colliderMesh;
    int submeshIndex = -1;
    int colliderSubmesh = -1;

    static void Describe(TypeBuilder<MiniMeshAsset>& type);

    MeshId SourceMeshId() const { return meshId ? meshId->Id() : MeshId(); }

    /// The diagonal of the source mesh's bounding box; 0 without one.
    float BoundsSize() const;
    int MiniMeshCountSmall() const { return static_cast<int>(miniMeshesSmall.size()); }
    int MiniMeshCountLarge() const { return static_cast<int>(miniMeshesLarge.size()); }

    /// Cuts the pieces of both sizes from the source mesh's surface, replacing any there were.
    void CutPieces();

protected:
    void OnLoaded() override;
};

/// Every canvas mesh that has pieces.
class MiniMeshDatabase : public Asset {
public:
    std::vector<Ref<MiniMeshAsset>> miniMeshAssets;

    static void Describe(TypeBuilder<MiniMeshDatabase>& type);
};

} // namespace Marovane::Painting
