#pragma once

#include "game/contracts/painting/PaintIds.h"
#include "game/painting/brushes/PatternTexture.h"

#include <map>

namespace Marovane::Painting {

/// How one brush places its stamps.
struct StampGeneratorSettings {
    /// The distance of the view at which spacing is taken as configured.
    static constexpr float ReferenceDist = 4.0f;

    float stampInterval = 0.0f;
    float stampTimeInterval = 0.0f; ///< Seconds between the prints of a resting brush; 0 for none.
    bool skipInitialPoint = false;  ///< The first input of a stroke only starts it, having no direction yet.
    RangeFloat offsetJitter;
    RangeFloat sizeJitter;
    RangeFloat angleJitter;
    RangeFloat distanceJitter;
    bool followPath = false;
    PatternTexture patternTexture;
};

using StampSettingsByBrush = std::map<BrushId, StampGeneratorSettings>;

} // namespace Marovane::Painting
