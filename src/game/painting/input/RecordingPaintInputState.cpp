/*
 * Reduces inputs to records by comparing each with the last one written. The changed settings go
 * out first and the stroke record after them, so a reader has the right state when it reaches the
 * point. Resuming decodes a stored stream while copying it, which leaves the state that the next
 * differences are taken from.
 */
#include "game/painting/input/RecordingPaintInputState.h"

#include <algorithm>

namespace Marovane::Painting {

void RecordingPaintInputState::Process(const PaintInput& input, IPaintInputStreamWriter& output) {
    // A skipped input leaves `last` alone, so a colour or view changed while hovering still shows
    // up as a difference when the next stroke begins.
    if (!input.isPressed && !last.isPressed)
        return;

    WriteChanges(input, output);
    output.Write(PaintInputRecord::Stroke(input.point, TakeTicks(input.elapsed), input.isPressed));
    last = input;
}

void RecordingPaintInputState::ResumeFrom(IPaintInputStreamReader& input, IPaintInputStreamWriter& writer) {
    PaintRecordConverter converter{last};
    PaintInputRecord lastStroke;
    int tickRate = 0;

    while (const std::optional<PaintInputRecord> record = input.NextUntilDamage()) {
        writer.Write(*record);
        if (converter.Parse(*record))
            lastStroke = *record;
        if (record->type == PaintInputRecord::Type_TickRateChanged)
            tickRate = record->TickRate();
    }
    last = converter.paintInput;

    // Left open, the stroke would be joined to the next one in every replay. Its own record is reused,
    // because quantising its point a second time could move it.
    if (last.isPressed) {
        lastStroke.isPressed = false;
        lastStroke.number = 0;
        writer.Write(lastStroke);
        last.isPressed = false;
    }

    // The rate stays 0 if the stream named none, so an empty stream gets this record too.
    // TakeTicks counts at the platform's rate, and new strokes would otherwise be read at another.
    if (tickRate != PaintInputRecord::PlatformTickRate)
        writer.Write(PaintInputRecord::TickRateChange(PaintInputRecord::PlatformTickRate));
}

void RecordingPaintInputState::WriteChanges(const PaintInput& input, IPaintInputStreamWriter& output) const {
    if (input.seed != last.seed)
        output.Write(PaintInputRecord::NewSeed(input.seed));
    if (input.projectionMatrix != last.projectionMatrix)
        output.Write(PaintInputRecord::ChangeProjection(input.projectionMatrix));
    if (input.localViewMatrix != last.localViewMatrix)
        output.Write(PaintInputRecord::ChangeView(input.localViewMatrix));
    if (!BlitColor::NearEquals(input.color, last.color))
        output.Write(PaintInputRecord::ChangeColor(input.color));
    if (!Approximately(input.size, last.size))
        output.Write(PaintInputRecord::ChangeSize(input.size));
    if (input.brushId != last.brushId)
        output.Write(PaintInputRecord::ChangeBrush(input.brushId));
}

// Carries the fraction on so that rounding down does not add up over a stroke. At 60 ticks a
// second, inputs of 0.04 s are 2.4 ticks each and yield 2, 2 and then 3. A sum that is not above
// zero gives 0 ticks and clears the remainder.
std::uint32_t RecordingPaintInputState::TakeTicks(float elapsed) {
    constexpr float TicksPerSecond = PaintInputRecord::PlatformTickRate;
    constexpr float LongestTime = 2.0e7f; // Its ticks still fit into 32 bits.

    const float sum = elapsedRemainder + elapsed;
    const float time = sum > 0.0f ? std::min(sum, LongestTime) : 0.0f;
    const auto ticks = static_cast<std::uint32_t>(time * TicksPerSecond);
    elapsedRemainder = time - static_cast<float>(ticks) / TicksPerSecond;
    return ticks;
}

} // namespace Marovane::Painting
