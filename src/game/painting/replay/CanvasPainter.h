#pragma once

#include "engine/base/Handle.h"
#include "engine/graphics/CommandBuffer.h"
#include "game/painting/canvas/TempCanvas.h"
#include "game/painting/drawing/MultiBrush.h"
#include "game/painting/replay/IPaintingLoader.h"

namespace Marovane::Painting {

/// Replays streams off screen. A batch is drawn when the frame begins to render, but the last one at once, so
/// the painter is done in the frame of its last stamp.
class CanvasPainter final : public IPaintingLoader, public virtual Trackable {
public:
    explicit CanvasPainter(BrushList brushes);

    bool IsDone() const override { return isDone; }
    int DrawBatch(int maxSteps) override;
    void SetTarget(PaintMaterialPtr material, Ref<Mesh> mesh, PaintStreamBytes inputStream,
                   int stampMipLevel) override;
    PaintingSnapshot TakeSnapshot() override { return replay; }
    void StartFromSnapshot(PaintMaterialPtr material, Ref<Mesh> mesh, PaintingSnapshot snapshot) override;
    void Stop() override;

private:
    void ExecuteWaitingCommands();

    std::vector<Ref<BrushConfig>> brushes;
    MultiBrush brush;
    TempCanvas tempCanvas;
    PaintingSnapshot replay;
    CommandBuffer commands{"CanvasPainter_Paint"};
    bool isDone = true;
};

} // namespace Marovane::Painting
