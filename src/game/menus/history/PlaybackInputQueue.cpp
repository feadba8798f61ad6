/*
 * Plays a stored painting's inputs back faster than they were made. The constructor reads the
 * whole stream once to count the strokes and add up their time, fixes a speed from that, and
 * rewinds the reader for the playback itself.
 */
#include "game/menus/history/PlaybackInputQueue.h"

namespace Marovane::Menus {
namespace {

using Painting::PaintInputRecord;

/// In the painter's seconds: nobody wants to watch them think.
constexpr float LongestPause = 0.5f;

} // namespace

PlaybackInputQueue::PlaybackInputQueue(PaintStreamBytes stream, float duration, float minSpeed)
    : reader(std::move(stream)) {
    int tickRate = 0;
    float totalTime = 0.0f;
    while (const auto record = reader.NextUntilDamage()) {
        if (record->type == PaintInputRecord::Type_TickRateChanged)
            tickRate = record->TickRate();
        if (record->type != PaintInputRecord::Type_Stroke)
            continue;

        ++sumStamps;
        // Strokes before the first tick rate count as stamps but add no time, as there is nothing
        // to divide by.
        if (tickRate > 0)
            totalTime += static_cast<float>(record->Ticks()) / tickRate;
    }

    reader.Reset();
    // With a duration of 60 and a minimum of 10, 1200 seconds of painting play at 20, while 300
    // seconds would give 5 and are raised to 10.
    playbackSpeed = std::max(totalTime / duration, minSpeed);
}

bool PlaybackInputQueue::HasCurrent() {
    return inputs.HasCurrent() &&
           std::min(Current().elapsed, LongestPause) < stopwatch.Elapsed() * playbackSpeed;
}

void PlaybackInputQueue::ConsumeCurrent() {
    stopwatch.Seek(-Current().elapsed / playbackSpeed);
    inputs.ConsumeCurrent();
    ++stampN;
}

} // namespace Marovane::Menus
