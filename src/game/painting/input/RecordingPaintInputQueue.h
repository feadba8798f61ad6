#pragma once

#include "game/painting/input/InputQueue.h"
#include "game/painting/input/RecordingPaintInputState.h"

namespace Marovane::Painting {

/// Decodes the records written to it into a queue of inputs.
class QueueDeconvertOutputInputStreamWriter final : public IPaintInputStreamWriter {
public:
    explicit QueueDeconvertOutputInputStreamWriter(InputQueue& queue) : queue(queue) {}

    void Write(const PaintInputRecord& record) override;

    /// Empties the queue; the converter keeps its state.
    void Reset() override { queue.Clear(); }

    PaintRecordConverter& Converter() { return converter; }

private:
    InputQueue& queue;
    PaintRecordConverter converter;
};

/// Records the player's inputs into a stream, and offers them again as they come back out of their records.
/// The canvas therefore shows exactly what a replay of the stream will show.
class RecordingPaintInputQueue final : public IPaintInputQueue {
public:
    RecordingPaintInputQueue(IPaintInputQueue& queue, IPaintInputStreamWriter& output)
        : queue(queue), rawWriter(output) {}

    // The chain of writers points into this object.
    RecordingPaintInputQueue(const RecordingPaintInputQueue&) = delete;
    RecordingPaintInputQueue& operator=(const RecordingPaintInputQueue&) = delete;

    /// Starts the output afresh with the records of `input`, which are kept but not offered for drawing.
    void ResumeFrom(IPaintInputStreamReader& input);

    /// Records every input that waits.
    void Poll();

    bool HasCurrent() override;
    PaintInput Current() const override { return inputs.Current(); }
    void ConsumeCurrent() override { inputs.ConsumeCurrent(); }

private:
    IPaintInputQueue& queue;
    IPaintInputStreamWriter& rawWriter;
    RecordingPaintInputState inputState;
    InputQueue inputs;
    QueueDeconvertOutputInputStreamWriter queueOutput{inputs};
    SequencePaintInputStreamWriter outputs{{&queueOutput, &rawWriter}};
    FilterDuplicateInputStreamWriter writer{outputs};
};

} // namespace Marovane::Painting
