/*
 * Turns waiting inputs into records that go both to the output stream and, decoded again, to a
 * queue for drawing.
 */
#include "game/painting/input/RecordingPaintInputQueue.h"

namespace Marovane::Painting {

void QueueDeconvertOutputInputStreamWriter::Write(const PaintInputRecord& record) {
    if (converter.Parse(record))
        queue.AddNext(converter.paintInput);
}

void RecordingPaintInputQueue::ResumeFrom(IPaintInputStreamReader& input) {
    writer.Reset();
    inputState = {};
    inputState.ResumeFrom(input, rawWriter);
    // The copied records went past this converter, so without the end state later difference
    // records would decode against stale values.
    inputState.Overwrite(queueOutput.Converter());
}

void RecordingPaintInputQueue::Poll() {
    while (queue.HasCurrent()) {
        inputState.Process(queue.Current(), writer);
        queue.ConsumeCurrent();
    }
}

bool RecordingPaintInputQueue::HasCurrent() {
    Poll();
    return inputs.HasCurrent();
}

} // namespace Marovane::Painting
