#pragma once

#include "game/contracts/painting/PaintIds.h"

#include <memory>
#include <span>
#include <vector>

namespace Marovane {

/// One printed stamp, as art analysis needs it: pixels do not tell which brush laid them down.
struct TrackedStampData {
    float rad = 0.0f; ///< The length of the stamp's two-dimensional extent, in canvas units.
    BrushId brushId;

    bool operator==(const TrackedStampData&) const = default;
};

/// The stamps of one painting in drawing order; null when there is no record.
/// Replaced as a whole and never changed, so that a measurement may read it on a worker.
using StampData = std::shared_ptr<const std::vector<TrackedStampData>>;

inline StampData MakeStampData(std::vector<TrackedStampData> stamps) {
    return std::make_shared<const std::vector<TrackedStampData>>(std::move(stamps));
}

/// A missing record reads as an empty one.
inline std::span<const TrackedStampData> StampsOf(const StampData& data) {
    return data ? std::span(*data) : std::span<const TrackedStampData>();
}

class ITrackedStampDataWriter {
public:
    virtual ~ITrackedStampDataWriter() = default;

    virtual void Write(const TrackedStampData& stamp) = 0;
};

} // namespace Marovane
