#pragma once

#include "game/contracts/painting/TrackedStampData.h"
#include "game/painting/stamping/ICanvasStamper.h"

namespace Marovane::Painting {

/// Collects the stamp record of the painting that is being painted or replayed.
class TrackedStampDataWriter final : public ITrackedStampDataWriter {
public:
    /// Room for a typical painting.
    static constexpr std::size_t DefaultCapacity = 16384;

    explicit TrackedStampDataWriter(std::size_t capacity = DefaultCapacity) {
        trackedStamps.reserve(capacity);
    }

    void Write(const TrackedStampData& stamp) override { trackedStamps.push_back(stamp); }
    void Clear();

    /// Starts again from a stored record.
    void ContinueFrom(const StampData& data);

    /// A copy of the record so far.
    StampData ToArray() const { return MakeStampData(trackedStamps); }

private:
    std::vector<TrackedStampData> trackedStamps;
};

/// Notes the size and brush of every printed stamp, for art analysis.
class AnalysisTrackingCanvasStamper final : public CanvasStamperObserver {
public:
    AnalysisTrackingCanvasStamper(ICanvasStamper& stamper, ITrackedStampDataWriter& writer)
        : CanvasStamperObserver(stamper), writer(writer) {}

private:
    void Observe(const CanvasStamp& stamp) override;

    ITrackedStampDataWriter& writer;
};

} // namespace Marovane::Painting
