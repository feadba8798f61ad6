#pragma once

#include "game/core/timing/Stopwatch.h"
#include "game/painting/input/PlaybackPaintInputQueue.h"
#include "game/painting/stream/PaintInputStreamReader.h"

namespace Marovane::Menus {

/// The inputs of a stored painting, released by the clock at a multiple of the pace at which they were made.
class PlaybackInputQueue final : public Painting::IPaintInputQueue {
public:
    /// It goes fast enough to take `duration` seconds, and at least `minSpeed` times as fast as the painter.
    PlaybackInputQueue(PaintStreamBytes stream, float duration, float minSpeed);

    bool HasCurrent() override;
    Painting::PaintInput Current() const override { return inputs.Current(); }
    void ConsumeCurrent() override;

    /// Whether any input remains, due or not.
    bool HasInputsLeft() { return inputs.HasCurrent(); }

    float Speed() const { return playbackSpeed; }
    float Progress() const { return sumStamps < 1 ? 0.0f : static_cast<float>(stampN) / sumStamps; }

private:
    Painting::MemoryStreamInputStreamReader reader;
    Painting::PlaybackPaintInputQueue inputs{reader};
    Stopwatch stopwatch = Stopwatch::Create();
    float playbackSpeed = 1.0f;
    int sumStamps = 0;
    int stampN = 0;
};

} // namespace Marovane::Menus
