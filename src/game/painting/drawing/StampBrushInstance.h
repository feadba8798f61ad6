#pragma once

#include "game/contracts/painting/IMiniMeshCanvas.h"
#include "game/core/injection/Inject.h"
#include "game/painting/drawing/BrushInstance.h"
#include "game/painting/drawing/RegionBlitter.h"
#include "game/painting/drawing/StrokeWorkspace.h"

namespace Marovane::Painting {

/// The brush that lays down paint.
///
/// Stamps build up in the canvas's stroke maps, which the end of a stroke lays over its base maps. The output
/// maps show the one over the other. The instance itself remembers nothing of a stroke, and how the stamps
/// are divided into batches makes no difference to the picture.
class StampBrushInstance final : public BrushInstance {
public:
    static constexpr int StampPass = 0;
    static constexpr int BlendPass = 1;
    static constexpr int UVShellPass = 2;
    static constexpr int FillPass = 3;

    explicit StampBrushInstance(const BrushConfig& config);

    /// Warns and records nothing unless the canvas has a mesh and is being edited.
    void Draw(const ICanvas& canvas, std::span<const CanvasStamp> stamps, CommandBuffer& commands,
              bool showIntermediateResults) override;

private:
    struct Batch {
        CommandBuffer& commands;
        StrokeWorkspace& workspace;
        PaintMaps output;
        PaintMaps base;
        PaintMaps stroke;
    };

    void AdoptMesh(const Batch& batch, const Ref<Mesh>& mesh) const;
    void Print(const Batch& batch, const CanvasStamp& stamp, const Ref<Mesh>& piece);
    void CommitStroke(const Batch& batch);
    void CloseSeams(const Batch& batch);
    void ShowStroke(const Batch& batch);
    void Blend(CommandBuffer& commands, const MapTargets& stroke, const MapTargets& base,
               const MapTargets& destination) const;

    const float fill;
    const float wetness;
    InjectReference<IMiniMeshCanvas> miniMeshCanvas;
    std::vector<Ref<Mesh>> miniMeshes;
    RegionBlitter blitter;
};

} // namespace Marovane::Painting
