#pragma once

#include "engine/base/Math.h"

namespace Marovane::Painting {

/// Finds how large a batch a frame can bear: larger while frames are fast enough, smaller while they are not.
class SoftwareLoadBalancer {
public:
    SoftwareLoadBalancer(int baseLine, int minimum, int maximum, int frameRateTarget, float interpRate)
        : minimum(static_cast<float>(minimum)),
          startFactor(static_cast<float>(baseLine) / this->minimum),
          largestFactor(static_cast<float>(maximum) / this->minimum),
          frameDeltaTarget(1.0f / (static_cast<float>(frameRateTarget) * 0.9f)),
          interpRate(interpRate) {}

    /// Call once a frame, with the smoothed length of the last frames in seconds.
    int Calculate(float frameDelta) {
        factor *= frameDelta > frameDeltaTarget ? 1.0f - interpRate : 1.0f + interpRate;
        factor = Clamp(factor, 1.0f, largestFactor);
        return FloorToInt(factor * minimum);
    }

    void Reset() { factor = startFactor; }

private:
    float minimum;
    float startFactor;
    float largestFactor;
    float frameDeltaTarget;
    float interpRate;
    float factor = startFactor; ///< The batch, in multiples of the minimum.
};

} // namespace Marovane::Painting
