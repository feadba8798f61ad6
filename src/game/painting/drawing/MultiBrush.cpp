/*
 * Cuts the stamper's stream into runs of one brush and hands each to that brush. Draw collects a
 * run and DrawRun draws it, keeping its last stamp to start the next, since a brush also gets the
 * stamp before its own. With output deferred, behindOutput remembers whose stroke is still to be
 * shown.
 */
#include "game/painting/drawing/MultiBrush.h"

#include "game/painting/drawing/StampBrushInstance.h"

namespace Marovane::Painting {

MultiBrush::MultiBrush(BrushList configs)
    : brushes(
          MapByBrushId(configs, [](const Ref<BrushConfig>& config) { return config->CreateInstance(); })) {
    for (const auto& [id, brush] : brushes) {
        if (dynamic_cast<const StampBrushInstance*>(brush.get()))
            deferrable.insert(id);
    }
}

int MultiBrush::Draw(const ICanvas& canvas, ICanvasStamper& stamper, CommandBuffer& commands, int maxStamps) {
    run.assign(1, stamper.Current());

    int taken = 0;
    for (; taken < maxStamps && stamper.MoveNext(canvas); ++taken) {
        // With A1, A2, B1 coming after A0, the arrival of B1 sends A0, A1, A2 to brush A, and the
        // next run begins A2, B1.
        if (stamper.Current().brushId != run.back().brushId)
            DrawRun(canvas, commands);
        run.push_back(stamper.Current());
    }

    DrawRun(canvas, commands);
    return taken;
}

void MultiBrush::DrawRun(const ICanvas& canvas, CommandBuffer& commands) {
    // A copy, because the assign below would otherwise read an element of the very vector it
    // overwrites.
    const CanvasStamp last = run.back();
    const auto brush = brushes.find(last.brushId);
    if (run.size() > 1 && last.brushId.IsValid() && brush != brushes.end()) {
        const bool defers = isOutputDeferred && deferrable.contains(last.brushId);
        // Comes before the draw, since the next brush may read the output maps directly.
        if (behindOutput != brush->second.get())
            ShowDeferredOutput(canvas, commands);
        brush->second->Draw(canvas, run, commands, !defers);
        if (defers)
            behindOutput = brush->second.get();
    }

    run.assign(1, last);
}

bool MultiBrush::ShowDeferredOutput(const ICanvas& canvas, CommandBuffer& commands) {
    if (!behindOutput)
        return false;

    // A batch of the one stamp drawn before it prints nothing and shows the stroke over the base.
    const CanvasStamp previous[] = {run.front()};
    std::exchange(behindOutput, nullptr)->Draw(canvas, previous, commands, true);
    return true;
}

} // namespace Marovane::Painting
