#pragma once

#include "engine/graphics/Mesh.h"
#include "game/painting/canvas/MeshIdDefinition.h"

#include <vector>

namespace Marovane::Painting {

/// One piece of a canvas's surface.
struct MiniMeshStruct {
    Ref<Mesh> mesh;
    Vec3 centreOfMass{0.0f};
};

/// The surface of a detailed canvas mesh, cut into overlapping pieces of two sizes when it is loaded.
/// Each piece holds every triangle within twice its find range, which is all that a stamp it is chosen for
/// can reach.
class MiniMeshAsset : public Asset {
public:
    Ref<Mesh> sourceMeshRef;
    Ref<MeshIdDefinition> meshId;
    Ref<Mesh> miniMeshGeneratingMeshRef; ///< For stamps that no piece serves. None stands for the whole mesh.

    /// The least distance between the centres of two pieces.
    float miniMeshInterDistanceSmall = 0.105f;
    float miniMeshInterDistanceLarge = 0.175f;

    /// A piece serves a stamp when its distance, plus half the stamp's extent, is below this.
    float octreeSmallFindRange = 0.105f;
    float octreeLargeFindRange = 0.305f;

    std::vector<MiniMeshStruct> miniMeshesSmall;
    std::vector<MiniMeshStruct> miniMeshesLarge;

    static void Describe(TypeBuilder<MiniMeshAsset>& type);

    MeshId SourceMeshId() const { return meshId ? meshId->Id() : MeshId(); }
    void CutPieces();

protected:
    void OnLoaded() override { CutPieces(); }
};

class MiniMeshDatabase : public Asset {
public:
    std::vector<Ref<MiniMeshAsset>> miniMeshAssets;

    static void Describe(TypeBuilder<MiniMeshDatabase>& type);
};

} // namespace Marovane::Painting
