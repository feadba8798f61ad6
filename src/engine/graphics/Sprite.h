#pragma once

#include "engine/base/Geometry.h"
#include "engine/graphics/Texture.h"

#include <string>

namespace Engine {

/// What a PNG, JPEG or SVG file in the data folder loads as: an sRGB texture with straight alpha and mip
/// maps, which also has a size in the world and can be drawn afresh at the size it is shown.
/// One in a folder named "tiles" repeats, and should be pale: it is kept in 8 linear bits.
///
/// Its texture is its picture's source, so it keeps no texels of its own once they are on the device. A vector
/// picture smaller than its texture is drawn for it only when it is first drawn with, since most such pictures
/// are icons that reach the screen through the shape atlas alone.
class Sprite : public Texture {
public:
    static constexpr float pixelsPerUnit = 100.0f;

    explicit Sprite(Bitmap bitmap);

    /// `svgText` is what the bitmap was drawn from, or empty.
    Sprite(Bitmap bitmap, std::string_view svgText, bool isTile);

    /// A file that cannot be decoded is reported and gives a loud placeholder.
    static std::shared_ptr<Sprite> Decode(std::string_view fileName, std::span<const std::uint8_t> file);

    /// The size that the file states, in pixels. A vector picture's texture may be larger.
    Vec2i NaturalSize() const { return naturalSize; }

    /// Centred on the origin, in units.
    Bounds LocalBounds() const;

    bool IsVector() const { return !svg.empty(); }

    /// The picture as large as fits into `size`: crisp for a vector picture, resampled for any other.
    Bitmap Rasterize(Vec2i size) const;

private:
    /// The picture as the texture holds it.
    Bitmap TextureTexels() const;
    Bitmap Prepared(Bitmap texels) const;

    Vec2i naturalSize;
    Bitmap natural; ///< Empty for a vector picture.
    std::string svg;
    bool isTile = false;
};

} // namespace Engine
