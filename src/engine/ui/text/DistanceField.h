#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

/// One byte a pixel, bottom row first.
struct GrayImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

/// A distance field stores how far each texel is from a shape's outline. One small field draws a glyph or
/// an icon sharply at any size, on a screen or in the world.
namespace DistanceField {

/// How many pixels of coverage make one texel of the field, along each side.
constexpr int oversampling = 2;

/// The distance, in texels, at which the field reaches 0 outside and 255 inside; also its margin.
constexpr int spread = 8;

/// The field of an anti-aliased shape, whose bottom left corner lands at texel (spread, spread).
GrayImage FromCoverage(const GrayImage& coverage);

} // namespace DistanceField

} // namespace Engine
