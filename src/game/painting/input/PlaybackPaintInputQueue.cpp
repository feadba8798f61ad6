/*
 * Reads records ahead until a stroke completes an input, and holds that until it is consumed. Once
 * the stream yields no record, isSpent stops it from being asked again.
 */
#include "game/painting/input/PlaybackPaintInputQueue.h"

namespace Marovane::Painting {

bool PlaybackPaintInputQueue::HasCurrent() {
    if (!hasCurrent)
        hasCurrent = TryGenerateNext();
    return hasCurrent;
}

void PlaybackPaintInputQueue::ConsumeCurrent() {
    hasCurrent = TryGenerateNext();
}

bool PlaybackPaintInputQueue::TryGenerateNext() {
    while (!isSpent) {
        const std::optional<PaintInputRecord> record = inputStream.NextUntilDamage();
        if (!record)
            isSpent = true;
        else if (converter.Parse(*record))
            return true;
    }
    return false;
}

} // namespace Marovane::Painting
