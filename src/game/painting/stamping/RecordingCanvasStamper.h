#pragma once

#include "game/painting/stamping/ICanvasStamper.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace Marovane::Painting {

/// A stamp's place and paint, quantised. Points keep ±10 units, rotations and bounds ±1.
struct StampRecord {
    bool startPoint = false;
    std::array<std::int16_t, 3> point{};
    std::array<std::int16_t, 4> rotation{};
    std::array<std::int16_t, 3> bounds{};
    std::uint8_t patternIndex = 0;
    std::array<std::uint8_t, 6> color{};

    static StampRecord Marshal(const CanvasStamp& stamp, bool isStart);

    /// Valid, not pressed, and without a brush.
    CanvasStamp ToStamp() const;
};

/// Keeps a record of each valid stamp of another stamper, and hands out the stamp as recorded.
class RecordingCanvasStamper final : public ICanvasStamper {
public:
    explicit RecordingCanvasStamper(ICanvasStamper& stamper) : stamper(stamper) {}

    bool MoveNext(const ICanvas& canvas) override;
    const CanvasStamp& Current() const override { return current; }
    const CanvasStamp& Previous() const override { return previous; }
    bool HasCurrent() const { return current.isValid; }
    bool HasPrevious() const { return previous.isValid; }

    std::span<const StampRecord> StampRecords() const { return stampRecords; }

private:
    ICanvasStamper& stamper;
    std::vector<StampRecord> stampRecords;
    CanvasStamp current;
    CanvasStamp previous;
};

} // namespace Marovane::Painting
