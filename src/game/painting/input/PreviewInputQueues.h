#pragma once

#include "game/core/timing/Stopwatch.h"
#include "game/painting/input/PaintInput.h"

namespace Marovane::Painting {

/// Draws the inputs of another queue with one brush, whichever they were recorded with.
class FixedBrushIdInputQueue final : public IPaintInputQueue {
public:
    FixedBrushIdInputQueue(IPaintInputQueue& inputQueue, BrushId brushId)
        : inputQueue(inputQueue), brushId(brushId) {}

    bool HasCurrent() override { return inputQueue.HasCurrent(); }
    PaintInput Current() const override;
    void ConsumeCurrent() override { inputQueue.ConsumeCurrent(); }

private:
    IPaintInputQueue& inputQueue;
    BrushId brushId;
};

/// Releases pressed inputs at `timeScale` times the pace at which they were recorded, in game time.
/// Its clock starts when the first input is asked for.
class TimeLimitedInputQueue final : public IPaintInputQueue {
public:
    TimeLimitedInputQueue(float timeScale, IPaintInputQueue& inputQueue)
        : inputQueue(inputQueue), timeScale(timeScale) {}

    bool HasCurrent() override;
    PaintInput Current() const override { return inputQueue.Current(); }
    void ConsumeCurrent() override;

    void Reset() { stopwatch.Reset(); }
    void Pause() { stopwatch.Pause(); }
    void Resume() { stopwatch.Resume(); }

private:
    IPaintInputQueue& inputQueue;
    float timeScale;
    Stopwatch stopwatch;
    bool hasStarted = false;
};

} // namespace Marovane::Painting
