#pragma once

#include "game/painting/input/PlaybackPaintInputQueue.h"
#include "game/painting/stamping/AnalysisTrackingCanvasStamper.h"
#include "game/painting/stamping/BufferedCanvasStamper.h"

namespace Marovane::Painting {

/// The pipeline from a stored stream to its stamps, and how far it has got.
struct PaintingReplay {
    PaintingReplay(BrushList brushes, PaintStreamBytes inputStream, int stampMipLevel)
        : reader(std::move(inputStream)), bufferedStamper(brushes, inputQueue, stampMipLevel) {}

    MemoryStreamInputStreamReader reader;
    PlaybackPaintInputQueue inputQueue{reader};
    BufferedCanvasStamper bufferedStamper;
    TrackedStampDataWriter trackingWriter;
    AnalysisTrackingCanvasStamper stamper{bufferedStamper, trackingWriter};
};

} // namespace Marovane::Painting
