#include "game/painting/canvas/MonoMiniMeshCanvas.h"

#include "engine/base/Log.h"

namespace Marovane::Painting {
namespace {

/// A canvas has some dozens of pieces, which a scan goes through faster than a tree.
Ref<Mesh> NearestPiece(std::span<const MiniMeshStruct> pieces, const CanvasStamp& stamp, float range) {
    const float halfExtent = glm::length(stamp.bounds) * 0.5f;

    const MiniMeshStruct* nearest = nullptr;
    float bestScore = range;
    for (const MiniMeshStruct& piece : pieces) {
        const float score = halfExtent + glm::distance(piece.centreOfMass, stamp.point);
        if (score < bestScore) {
            bestScore = score;
            nearest = &piece;
        }
    }
    return nearest ? nearest->mesh : nullptr;
}

} // namespace

void MonoMiniMeshCanvas::Describe(TypeBuilder<MonoMiniMeshCanvas>& type) {
    type.Field("database", &MonoMiniMeshCanvas::database);
}

void MonoMiniMeshCanvas::UpdateMiniMeshArray(MeshId sourceMeshId, const Ref<Mesh>& sourceMesh,
                                             std::span<const CanvasStamp> stamps,
                                             std::span<Ref<Mesh>> miniMeshesOut) {
    const bool isKnown = sourceMeshId == currentSourceMeshId || SwitchTo(sourceMeshId);
    if (!isKnown)
        Log::Warning("No MiniMesh for {} ", sourceMesh->Name());

    for (std::size_t i = 0; i < std::min(stamps.size(), miniMeshesOut.size()); ++i) {
        const Ref<Mesh> piece = isKnown && current ? PieceFor(stamps[i]) : nullptr;
        miniMeshesOut[i] = piece ? piece : sourceMesh;
    }
}

bool MonoMiniMeshCanvas::SwitchTo(MeshId sourceMeshId) {
    if (std::exchange(miniMeshDirty, false) && database)
        RebuildMiniMeshDict();

    const auto found = minimeshes.find(sourceMeshId);
    if (found == minimeshes.end())
        return false;

    currentSourceMeshId = sourceMeshId;
    current = found->second;
    return true;
}

void MonoMiniMeshCanvas::RebuildMiniMeshDict() {
    for (const Ref<MiniMeshAsset>& asset : database->miniMeshAssets) {
        const MeshId id = asset->SourceMeshId();
        const std::string meshName = asset->sourceMeshRef ? asset->sourceMeshRef->Name() : "";
        Log::Info("Add key: {} id:{}, value: {}", meshName, id.id, asset->Name());
        if (!minimeshes.emplace(id, asset).second)
            throw std::invalid_argument(fmt::format("Two mini-mesh assets have the mesh id {}", id));
    }
}

Ref<Mesh> MonoMiniMeshCanvas::PieceFor(const CanvasStamp& stamp) const {
    if (Ref<Mesh> small = NearestPiece(current->miniMeshesSmall, stamp, current->octreeSmallFindRange))
        return small;
    if (Ref<Mesh> large = NearestPiece(current->miniMeshesLarge, stamp, current->octreeLargeFindRange))
        return large;
    return current->miniMeshGeneratingMeshRef;
}

} // namespace Marovane::Painting
