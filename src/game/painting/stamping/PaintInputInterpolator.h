#pragma once

#include "game/painting/stamping/StampGeneratorSettings.h"
#include "game/painting/stamping/StampInput.h"

#include <optional>

namespace Marovane::Painting {

/// Walks along a stroke and says where the brush prints: at intervals of distance, or of time while it rests.
///
/// Every stored painting is replayed through this. The order of its arithmetic and of its random draws is
/// part of the file format.
class PaintInputInterpolator {
public:
    /// Each mip level doubles the intervals.
    explicit PaintInputInterpolator(int stampMipLevel) : mipFactor(static_cast<float>(1 << stampMipLevel)) {}

    /// Begins a stroke at `origin`.
    void Set(const PaintInput& origin, const StampGeneratorSettings& settings, XorshiftRandom& random);

    /// The next print on the way to `destination`. Call it again until it answers nothing: then it has
    /// arrived.
    std::optional<StampInput> MoveTowards(const PaintInput& destination,
                                          const StampGeneratorSettings& settings, XorshiftRandom& random,
                                          float viewDistance);

private:
    float DistanceBetweenPrints(float viewDistance) const;
    StampInput PrintByDistance(const PaintInput& destination, float threshold,
                               const StampGeneratorSettings& settings, XorshiftRandom& random);
    StampInput PrintByTime(const PaintInput& destination, const StampGeneratorSettings& settings,
                           XorshiftRandom& random);
    void DrawNextInterval(const StampGeneratorSettings& settings, XorshiftRandom& random);

    float mipFactor;
    PaintInput current; ///< The last input arrived at, with its point moved on to the last print.
    float accumulatedDistance = 0.0f;
    float accumulatedTime = 0.0f;
    float angle = 0.0f;
    float jitteredInterval = 0.0f;
};

} // namespace Marovane::Painting
