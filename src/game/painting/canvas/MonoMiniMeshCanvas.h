#pragma once

#include "game/contracts/painting/IMiniMeshCanvas.h"
#include "game/core/injection/InjectBehaviour.h"
#include "game/painting/canvas/MiniMeshAsset.h"

#include <map>

namespace Marovane::Painting {

/// Finds each stamp the nearest small piece of its canvas that serves it, or else a large one.
/// Only for scenes whose canvases have pieces: any other mesh gets a warning, and is drawn whole.
class MonoMiniMeshCanvas final : public InjectBehaviour, public IMiniMeshCanvas {
public:
    Ref<MiniMeshDatabase> database;

    static void Describe(TypeBuilder<MonoMiniMeshCanvas>& type);

    void UpdateMiniMeshArray(MeshId sourceMeshId, const Ref<Mesh>& sourceMesh,
                             std::span<const CanvasStamp> stamps,
                             std::span<Ref<Mesh>> miniMeshesOut) override;

private:
    void DefineInject(IInjectionDefiner& definer) override { definer.DefineAs<IMiniMeshCanvas>(this); }

    bool SwitchTo(MeshId sourceMeshId);
    void RebuildMiniMeshDict();
    Ref<Mesh> PieceFor(const CanvasStamp& stamp) const;

    std::map<MeshId, Ref<MiniMeshAsset>> minimeshes;
    bool miniMeshDirty = true;
    MeshId currentSourceMeshId;
    Ref<MiniMeshAsset> current;
};

} // namespace Marovane::Painting
