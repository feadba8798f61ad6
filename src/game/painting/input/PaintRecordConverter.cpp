/*
 * Folds a stream of records into one running input. Records other than strokes change a single
 * field, which then holds for each stroke until it is replaced: size 2, stroke, size 3, stroke
 * completes two inputs, of sizes 2 and 3.
 */
#include "game/painting/input/PaintRecordConverter.h"

namespace Marovane::Painting {

bool PaintRecordConverter::Parse(const PaintInputRecord& record) {
    // Strokes are timed at this rate whatever the stream's tick-rate records say.
    constexpr float SecondsPerTick = 1.0f / PaintInputRecord::PlatformTickRate;

    switch (record.type) {
    case PaintInputRecord::Type_Stroke:
        paintInput.point = record.Point();
        paintInput.isPressed = record.IsPressed();
        paintInput.elapsed = static_cast<float>(record.Ticks()) * SecondsPerTick;
        return true;
    case PaintInputRecord::Type_NewSeed:
        paintInput.seed = record.Seed();
        break;
    case PaintInputRecord::Type_ProjectionChanged:
        paintInput.projectionMatrix = record.ProjectionMatrix();
        break;
    case PaintInputRecord::Type_ViewChanged:
        paintInput.localViewMatrix = record.LocalViewMatrix();
        break;
    case PaintInputRecord::Type_BrushChanged:
        paintInput.brushId = record.Brush();
        break;
    case PaintInputRecord::Type_SizeChanged:
        paintInput.size = record.Size();
        break;
    case PaintInputRecord::Type_ColorChanged:
        paintInput.color = record.Color();
        break;
    }
    // The caller must go on to the next record, as the change shows only with the next stroke.
    return false;
}

} // namespace Marovane::Painting
