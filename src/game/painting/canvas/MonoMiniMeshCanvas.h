#pragma once

#include "engine/base/PointOctree.h"
#include "game/contracts/painting/IMiniMeshCanvas.h"
#include "game/core/injection/InjectBehaviour.h"
#include "game/painting/canvas/MiniMeshAsset.h"

#include <map>

namespace Marovane::Painting {

/// Finds each stamp the nearest small piece of its canvas that serves it, or else a large one, or else the
/// asset's fallback mesh. A mesh that the database lacks gets a warning, and is drawn whole.
///
/// The trees hold the pieces of one mesh at a time, so that consecutive batches on one canvas, or on canvases
/// of one shape, share them. Main thread only.
class MonoMiniMeshCanvas final : public InjectBehaviour, public IMiniMeshCanvas {
public:
    static constexpr float LeastNodeSize = 0.01f;
    static constexpr float StartingTreeSize = 2.0f;

    Ref<MiniMeshDatabase> database;

    MonoMiniMeshCanvas();

    static void Describe(TypeBuilder<MonoMiniMeshCanvas>& type);

    void UpdateMiniMeshArray(MeshId sourceMeshId, const Ref<Mesh>& sourceMeshRef,
                             std::span<const CanvasStamp> stamps,
                             std::span<Ref<Mesh>> miniMeshesOut) override;

protected:
    /// Its database may have been set or changed since the last lookup.
    void OnEnable() override;

private:
    struct Piece {
        Ref<Mesh> mesh;
        Vec3 centreOfMass{0.0f};
    };
    using PointTree = PointOctree<Piece>;

    void DefineInject(IInjectionDefiner& definer) override { definer.DefineAs<IMiniMeshCanvas>(this); }

    bool PopulateOctrees(MeshId sourceMeshId);
    void RebuildMiniMeshDict();
    Ref<Mesh> TryGetFromPointTree(const CanvasStamp& stamp, float range, const PointTree& tree);

    std::map<MeshId, Ref<MiniMeshAsset>> minimeshes;
    MeshId currentSourceMeshId;
    Ref<Mesh> currentSourceMiniMeshRef;
    PointTree pointTreeSmall{StartingTreeSize, Vec3(0.0f), LeastNodeSize};
    PointTree pointTreeLarge{StartingTreeSize, Vec3(0.0f), LeastNodeSize};
    bool miniMeshDirty = true;

    float largeMeshCutoff = 0.1f;
    float octreeSmallFindRange = 0.105f;
    float octreeLargeFindRange = 0.305f;

    std::vector<Piece> found; ///< Kept between queries, so that a lookup allocates nothing.
};

} // namespace Marovane::Painting
