/*
 * Builds the stamp record of a painting as its stamps pass by, and can resume one from stored
 * data.
 */
#include "game/painting/stamping/AnalysisTrackingCanvasStamper.h"

#include "engine/base/Log.h"

namespace Marovane::Painting {

void TrackedStampDataWriter::Clear() {
    Log::Info("StampDataLen Tracker Cleared");
    trackedStamps.clear();
}

void TrackedStampDataWriter::ContinueFrom(const StampData& data) {
    Log::Info("StampDataLen Tracker ContinueFrom");
    const auto stored = StampsOf(data);
    trackedStamps.assign(stored.begin(), stored.end());
}

void AnalysisTrackingCanvasStamper::Observe(const CanvasStamp& stamp) {
    // The size is the diagonal of width and height, without the depth: 2 by 2 gives about 2.83.
    if (stamp.isValid && stamp.isPressed)
        writer.Write({glm::length(Vec2(stamp.bounds)), stamp.brushId});
}

} // namespace Marovane::Painting
