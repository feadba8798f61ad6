#pragma once

#include "engine/base/Color.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace Engine {

/// An 8-bit RGBA picture in main memory. Row 0 is the bottom row, as in a texture.
///
/// Nothing here converts colours or touches alpha, and everything may run on a worker thread.
class Bitmap {
public:
    /// Files that claim a longer side are refused rather than allocated.
    static constexpr int maxSide = 8192;

    Bitmap() = default;
    Bitmap(int width, int height, Color32 fill = {});

    /// Each answers nothing for data that is damaged, cut short or of another kind.
    static std::optional<Bitmap> DecodePng(std::span<const std::uint8_t> file);
    static std::optional<Bitmap> DecodeJpeg(std::span<const std::uint8_t> file);

    /// Draws a picture as large as fits into `size`, keeping its proportions, with straight alpha.
    /// A size of zero stands for the one that the picture states.
    static std::optional<Bitmap> RasterizeSvg(std::string_view svg, Vec2i size = {0, 0});

    /// Empty for an empty bitmap.
    std::vector<std::uint8_t> EncodePng() const;
    /// Lossy and without alpha, for a picture that is to be small; `quality` runs from 1 to 100. Empty for an
    /// empty bitmap.
    std::vector<std::uint8_t> EncodeJpeg(int quality) const;

    int Width() const { return width; }
    int Height() const { return height; }
    Vec2i Size() const { return {width, height}; }
    bool IsEmpty() const { return pixels.empty(); }

    Color32& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Color32& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    std::span<Color32> Pixels() { return pixels; }
    std::span<const Color32> Pixels() const { return pixels; }
    std::span<std::uint8_t> Bytes();
    std::span<const std::uint8_t> Bytes() const;

    bool operator==(const Bitmap&) const = default;

private:
    void FlipRows();

    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;
};

} // namespace Engine
