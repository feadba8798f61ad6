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
    /// Many stamps in one draw, each carried by the vertices of its piece of the canvas.
    static constexpr int StampRunPass = 4;
    /// The stroke over the base by blending, in place.
    static constexpr int BlendOntoPass = 5;
    /// The stroke over the base and wiped, reading both where they are drawn.
    static constexpr int CommitPass = 6;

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

        /// The stamps are drawn with the base maps bound as well, and a commit reads the maps where it draws
        /// rather than sampling them. Sampling a map makes a software rasteriser finish every pass that is
        /// drawing into it, so a batch that commits this way is rasterised in one piece, on all its threads.
        bool commitsInPlace;
    };

    void AdoptMesh(const Batch& batch, const Ref<Mesh>& mesh) const;
    static void TargetStroke(const Batch& batch);
    void Print(const Batch& batch, const CanvasStamp& stamp, const Mesh& piece);
    void DrawRun(const Batch& batch);
    void CommitStroke(const Batch& batch);
    void CloseSeams(const Batch& batch);
    void ShowStroke(const Batch& batch);
    void Blend(CommandBuffer& commands, const MapTargets& stroke, const MapTargets& base,
               const MapTargets& destination) const;

    const float fill;
    const float wetness;
    InjectReference<IMiniMeshCanvas> miniMeshCanvas;
    std::vector<Ref<Mesh>> miniMeshes;

    /// The stamps printed since the last draw, in order. A draw keeps the order of its triangles, so one draw
    /// prints a run exactly as a draw for each stamp would. Meshes whose draws have run are filled again.
    std::vector<std::shared_ptr<Mesh>> runMeshes;
    std::shared_ptr<Mesh> run;
    RegionBlitter blitter;
};

} // namespace Marovane::Painting
