/*
 * Picks for each stamp the mesh to draw it with. UpdateMiniMeshArray answers from two trees, small
 * pieces and large, which hold one mesh's pieces; a batch with another mesh id makes
 * PopulateOctrees refill them and take over that asset's find ranges. The assets come from a
 * dictionary that RebuildMiniMeshDict fills from the database, on the first such lookup after
 * OnEnable marks it dirty.
 */
#include "game/painting/canvas/MonoMiniMeshCanvas.h"

#include "engine/base/Log.h"

namespace Marovane::Painting {

MonoMiniMeshCanvas::MonoMiniMeshCanvas() = default;

void MonoMiniMeshCanvas::Describe(TypeBuilder<MonoMiniMeshCanvas>& type) {
    type.Field("database", &MonoMiniMeshCanvas::database);
}

void MonoMiniMeshCanvas::OnEnable() {
    InjectBehaviour::OnEnable();
    miniMeshDirty = true;
}

void MonoMiniMeshCanvas::UpdateMiniMeshArray(MeshId sourceMeshId, const Ref<Mesh>& sourceMeshRef,
                                             std::span<const CanvasStamp> stamps,
                                             std::span<Ref<Mesh>> miniMeshesOut) {
    // The shorter span decides, and outputs past it keep what they held.
    const std::size_t count = std::min(stamps.size(), miniMeshesOut.size());
    // A failed lookup leaves the trees and the current id as they were, so a later batch on the
    // earlier mesh needs no refill.
    if (sourceMeshId != currentSourceMeshId && !PopulateOctrees(sourceMeshId)) {
        Log::Warning("No MiniMesh for {} ", sourceMeshRef ? sourceMeshRef->Name() : "");
        std::fill_n(miniMeshesOut.begin(), count, sourceMeshRef);
        return;
    }

    currentSourceMeshId = sourceMeshId;
    for (std::size_t i = 0; i < count; ++i) {
        Ref<Mesh> piece = TryGetFromPointTree(stamps[i], octreeSmallFindRange, pointTreeSmall);
        if (!piece)
            piece = TryGetFromPointTree(stamps[i], octreeLargeFindRange, pointTreeLarge);
        if (!piece)
            piece = currentSourceMiniMeshRef;
        miniMeshesOut[i] = piece ? std::move(piece) : sourceMeshRef;
    }
}

bool MonoMiniMeshCanvas::PopulateOctrees(MeshId sourceMeshId) {
    if (std::exchange(miniMeshDirty, false))
        RebuildMiniMeshDict();

    const auto known = minimeshes.find(sourceMeshId);
    if (known == minimeshes.end())
        return false;

    const MiniMeshAsset& asset = *known->second;
    pointTreeSmall = PointTree(asset.BoundsSize(), Vec3(0.0f), LeastNodeSize);
    pointTreeLarge = PointTree(asset.BoundsSize(), Vec3(0.0f), LeastNodeSize);
    for (std::size_t i = 0; i < asset.miniMeshesSmall.size(); ++i)
        pointTreeSmall.Add({asset.miniMeshesSmall[i], asset.miniMeshPositionsSmall[i]},
                           asset.miniMeshPositionsSmall[i]);
    for (std::size_t i = 0; i < asset.miniMeshesLarge.size(); ++i)
        pointTreeLarge.Add({asset.miniMeshesLarge[i], asset.miniMeshPositionsLarge[i]},
                           asset.miniMeshPositionsLarge[i]);

    // May be null, in which case stamps that no piece serves get the caller's source mesh.
    currentSourceMiniMeshRef = asset.miniMeshGeneratingMeshRef;
    largeMeshCutoff = asset.largeMeshCutoff;
    octreeSmallFindRange = asset.octreeSmallFindRange;
    octreeLargeFindRange = asset.octreeLargeFindRange;
    return true;
}

void MonoMiniMeshCanvas::RebuildMiniMeshDict() {
    minimeshes.clear();
    if (!database)
        return;

    for (const Ref<MiniMeshAsset>& asset : database->miniMeshAssets) {
        const std::string meshName = asset->sourceMeshRef ? asset->sourceMeshRef->Name() : "";
        // Only the log shows this; the dictionary goes by SourceMeshId(), which is the default id
        // for an asset without a meshId, so two of those clash and throw.
        const std::uint64_t meshKey = asset->sourceMeshRef ? asset->sourceMeshRef->Version() : 0;
        Log::Info("Add key: {} id:{}, value: {}", meshName, meshKey, asset->Name());
        if (!minimeshes.emplace(asset->SourceMeshId(), asset).second)
            throw std::invalid_argument(fmt::format("{}: a second mini-mesh asset for the mesh id {}",
                                                    asset->Name(), asset->SourceMeshId()));
    }
}

/// The nearest piece by its distance plus half the stamp's extent, the earlier found on a tie; none unless
/// that comes below the range.
Ref<Mesh> MonoMiniMeshCanvas::TryGetFromPointTree(const CanvasStamp& stamp, float range,
                                                  const PointTree& tree) {
    found.clear();
    // Half the extent only adds to a score, so nothing outside this radius could come below the
    // range.
    tree.GetNearby(stamp.point, range, found);

    const float halfExtent = glm::length(stamp.bounds) * 0.5f;
    const Piece* best = nullptr;
    float bestScore = 0.0f;
    for (const Piece& piece : found) {
        const float score = halfExtent + glm::distance(piece.centreOfMass, stamp.point);
        if (!best || score < bestScore) {
            best = &piece;
            bestScore = score;
        }
    }
    // With a half extent of 0.05 and the small range of 0.105, a piece 0.05 away scores 0.10 and
    // serves, but one 0.06 away scores 0.11, and the large tree is asked next.
    return best && bestScore < range ? best->mesh : nullptr;
}

} // namespace Marovane::Painting
