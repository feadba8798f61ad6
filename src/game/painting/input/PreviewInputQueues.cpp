/*
 * Wraps another queue, either to replace the brush of its inputs or to hold pressed ones back
 * until a scaled clock has passed their recorded time.
 */
#include "game/painting/input/PreviewInputQueues.h"

namespace Marovane::Painting {

PaintInput FixedBrushIdInputQueue::Current() const {
    PaintInput input = inputQueue.Current();
    input.brushId = brushId;
    return input;
}

bool TimeLimitedInputQueue::HasCurrent() {
    if (!inputQueue.HasCurrent())
        return false;

    if (!hasStarted) {
        hasStarted = true;
        stopwatch = Stopwatch::Create();
    }

    const PaintInput input = inputQueue.Current();
    // At timeScale 2, an input with 0.5 s elapsed is released after 0.25 s.
    return !input.isPressed || input.elapsed < stopwatch.Elapsed() * timeScale;
}

void TimeLimitedInputQueue::ConsumeCurrent() {
    // Whatever time is left over counts towards the next input.
    stopwatch.Seek(-Current().elapsed / timeScale);
    inputQueue.ConsumeCurrent();
}

} // namespace Marovane::Painting
