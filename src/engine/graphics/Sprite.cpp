#include "engine/graphics/Sprite.h"

#include "engine/base/Log.h"

namespace Engine {
namespace {

/// The least long side of a vector picture's own texture, so that an icon also holds up in the world.
constexpr int vectorTextureSide = 256;

Bitmap Placeholder() {
    constexpr int side = 64;
    constexpr int square = 16;

    Bitmap checks(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x)
            checks.At(x, y) = ((x / square + y / square) % 2 == 0 ? Color::magenta : Color::black).ToBytes();
    }
    return checks;
}

/// The average of the pixels under each new one, weighted by alpha so that hidden colour does not bleed.
Bitmap Resampled(const Bitmap& source, Vec2i size) {
    Bitmap result(size.x, size.y);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const Vec2i low = Vec2i(x, y) * source.Size() / size;
            const Vec2i high = glm::max(Vec2i(x + 1, y + 1) * source.Size() / size, low + 1);

            Vec4 sum(0);
            for (int row = low.y; row < high.y; ++row) {
                for (int column = low.x; column < high.x; ++column) {
                    const Color pixel = Color::FromBytes(source.At(column, row));
                    sum += Vec4(pixel.Rgb() * pixel.a, pixel.a);
                }
            }

            const Vec3 rgb = sum.a > 0 ? Vec3(sum) / sum.a : Vec3(0);
            const auto count = static_cast<float>((high.x - low.x) * (high.y - low.y));
            result.At(x, y) = Color{rgb.r, rgb.g, rgb.b, sum.a / count}.ToBytes();
        }
    }
    return result;
}

/// As large as fits into `room`, in the same proportions.
Vec2i Fitted(Vec2i size, Vec2i room) {
    if (size.x <= 0 || size.y <= 0)
        return glm::max(room, 1);

    const Vec2 scales = Vec2(room) / Vec2(size);
    return glm::max(Vec2i(glm::round(Vec2(size) * std::min(scales.x, scales.y))), 1);
}

} // namespace

Sprite::Sprite(Bitmap bitmap) : Sprite(std::move(bitmap), {}, false) {}

Sprite::Sprite(Bitmap bitmap, std::string_view svgText, bool isTile)
    : Texture({.format = isTile ? TextureFormat::Rgba8 : TextureFormat::SrgbRgba8,
               .mipCount = TextureDescription::allMips,
               .wrap = isTile ? TextureWrap::Repeat : TextureWrap::Clamp}),
      naturalSize(bitmap.Size()),
      svg(svgText),
      isTile(isTile) {
    // A vector picture is drawn afresh from its text, so only a raster one keeps its pixels, for the texture too.
    const bool isSmall = std::max(naturalSize.x, naturalSize.y) < vectorTextureSide;
    if (!IsVector())
        natural = std::move(bitmap);

    TextureDescription sized = Description();
    const Vec2i size = IsVector() && isSmall ? Fitted(naturalSize, Vec2i(vectorTextureSide)) : naturalSize;
    sized.width = size.x;
    sized.height = size.y;
    Reset(sized);
    SetSource([this] {
        const Bitmap texels = TextureTexels();
        return std::vector<std::uint8_t>(texels.Bytes().begin(), texels.Bytes().end());
    });

    // A large vector picture was drawn at its own size already, to learn that size: those are its texels.
    if (IsVector() && !isSmall)
        SetPixels(Prepared(std::move(bitmap)));
}

Bitmap Sprite::TextureTexels() const {
    std::optional<Bitmap> drawn;
    if (!IsVector())
        drawn = natural;
    else if (Size() == naturalSize)
        drawn = Bitmap::RasterizeSvg(svg);
    else
        drawn = Rasterize(Size());

    if (!drawn || drawn->IsEmpty())
        return Bitmap(Width(), Height());
    return Prepared(drawn->Size() == Size() ? std::move(*drawn) : Resampled(*drawn, Size()));
}

Bitmap Sprite::Prepared(Bitmap texels) const {
    // Tiles cover much of the screen, and a software rasteriser filters linear bytes twice as fast as sRGB.
    if (isTile) {
        for (Color32& texel : texels.Pixels())
            texel = Color::FromBytes(texel).Linear().ToBytes();
    }
    return texels;
}

std::shared_ptr<Sprite> Sprite::Decode(std::string_view fileName, std::span<const std::uint8_t> file) {
    const std::string_view text(reinterpret_cast<const char*>(file.data()), file.size());
    const bool isVector = fileName.ends_with(".svg");
    std::optional<Bitmap> bitmap = isVector                     ? Bitmap::RasterizeSvg(text)
                                   : fileName.ends_with(".png") ? Bitmap::DecodePng(file)
                                                                : Bitmap::DecodeJpeg(file);
    if (!bitmap) {
        Log::Error("{}: the picture is damaged, or not of the kind that its name says", fileName);
        return std::make_shared<Sprite>(Placeholder());
    }

    const bool isTile = fileName.find("/tiles/") != std::string_view::npos;
    return std::make_shared<Sprite>(std::move(*bitmap), isVector ? text : "", isTile);
}

Bounds Sprite::LocalBounds() const {
    return Bounds::FromSize(Vec3(0), {Vec2(NaturalSize()) / pixelsPerUnit, 0});
}

Bitmap Sprite::Rasterize(Vec2i size) const {
    size = glm::clamp(size, 1, Bitmap::maxSide);
    if (std::optional<Bitmap> drawn = IsVector() ? Bitmap::RasterizeSvg(svg, size) : std::nullopt)
        return std::move(*drawn);

    const Vec2i fittedSize = Fitted(NaturalSize(), size);

    // A vector picture that will not draw at this size is drawn at its own and resampled.
    const std::optional<Bitmap> whole = IsVector() ? Bitmap::RasterizeSvg(svg) : std::nullopt;
    const Bitmap& source = whole ? *whole : natural;
    if (source.Width() == 0 || source.Height() == 0)
        return Bitmap(fittedSize.x, fittedSize.y);
    return Resampled(source, fittedSize);
}

} // namespace Engine
