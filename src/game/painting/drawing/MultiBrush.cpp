#include "game/painting/drawing/MultiBrush.h"

namespace Marovane::Painting {

MultiBrush::MultiBrush(BrushList configs)
    : brushes(
          MapByBrushId(configs, [](const Ref<BrushConfig>& config) { return config->CreateInstance(); })) {}

int MultiBrush::Draw(const ICanvas& canvas, ICanvasStamper& stamper, CommandBuffer& commands, int maxStamps) {
    run.assign(1, stamper.Current());

    int taken = 0;
    for (; taken < maxStamps && stamper.MoveNext(canvas); ++taken) {
        if (stamper.Current().brushId != run.back().brushId)
            DrawRun(canvas, commands);
        run.push_back(stamper.Current());
    }

    DrawRun(canvas, commands);
    return taken;
}

void MultiBrush::DrawRun(const ICanvas& canvas, CommandBuffer& commands) {
    const CanvasStamp last = run.back();
    const auto brush = brushes.find(last.brushId);
    if (run.size() > 1 && last.brushId.IsValid() && brush != brushes.end())
        brush->second->Draw(canvas, run, commands, true);

    run.assign(1, last);
}

} // namespace Marovane::Painting
