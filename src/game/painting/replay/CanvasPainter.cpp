#include "game/painting/replay/CanvasPainter.h"

#include "engine/graphics/Graphics.h"

namespace Marovane::Painting {

CanvasPainter::CanvasPainter(BrushList brushList)
    : brushes(brushList.begin(), brushList.end()), brush(brushes) {
    // Nobody sees a repaint until it is done.
    brush.SetOutputDeferred(true);
    Graphics::OnBeginRendering().Add(this, &CanvasPainter::ExecuteWaitingCommands);
}

int CanvasPainter::DrawBatch(int maxSteps) {
    if (isDone)
        return maxSteps;

    while (maxSteps > 0) {
        const int drawn = brush.Draw(tempCanvas, replay->stamper, commands, maxSteps);
        if (drawn == 0)
            break;
        maxSteps -= drawn;
    }

    // The last stamps, the stroke shown over the base and whatever reads the painting next go to the driver in
    // that order, so the painting is whole as soon as it is published, in this frame: waiting for the frame's
    // rendering to draw the batch, and for the next one to show the stroke, cost two frames a painting.
    const bool isReplayed = maxSteps > 0 && !replay->inputQueue.HasCurrent();
    if (isReplayed) {
        brush.ShowDeferredOutput(tempCanvas, commands);
        ExecuteWaitingCommands();
        Stop();
    }
    return maxSteps;
}

void CanvasPainter::SetTarget(PaintMaterialPtr material, Ref<Mesh> mesh, PaintStreamBytes inputStream,
                              int stampMipLevel) {
    StartFromSnapshot(std::move(material), std::move(mesh),
                      std::make_shared<PaintingReplay>(brushes, std::move(inputStream), stampMipLevel));
}

void CanvasPainter::StartFromSnapshot(PaintMaterialPtr material, Ref<Mesh> mesh, PaintingSnapshot snapshot) {
    // A snapshot of the replay that is being left counts these stamps as drawn, and its picture is shown as
    // far as it has got.
    if (tempCanvas.GetMesh())
        brush.ShowDeferredOutput(tempCanvas, commands);
    ExecuteWaitingCommands();

    replay = std::move(snapshot);
    tempCanvas.Retarget(std::move(material), std::move(mesh));
    isDone = false;
    if (!replay)
        Stop();
}

void CanvasPainter::Stop() {
    commands.Clear();
    tempCanvas.Retarget(nullptr, nullptr);
    isDone = true;
}

void CanvasPainter::ExecuteWaitingCommands() {
    if (commands.IsEmpty())
        return;

    Graphics::Execute(commands);
    commands.Clear();
}

} // namespace Marovane::Painting
