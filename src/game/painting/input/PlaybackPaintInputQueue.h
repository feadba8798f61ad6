#pragma once

#include "game/painting/input/PaintRecordConverter.h"
#include "game/painting/stream/PaintInputStreamReader.h"

namespace Marovane::Painting {

/// The inputs of a stored stream, decoded one at a time. A damaged record is logged once and ends the queue.
class PlaybackPaintInputQueue final : public IPaintInputQueue {
public:
    explicit PlaybackPaintInputQueue(IPaintInputStreamReader& inputStream) : inputStream(inputStream) {}

    bool HasCurrent() override;
    PaintInput Current() const override { return converter.paintInput; }
    void ConsumeCurrent() override;

private:
    bool TryGenerateNext();

    IPaintInputStreamReader& inputStream;
    PaintRecordConverter converter;
    bool hasCurrent = false;
    bool isSpent = false;
};

} // namespace Marovane::Painting
