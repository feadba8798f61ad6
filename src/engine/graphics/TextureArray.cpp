/*
 * Builds a texture of single-channel slices, from bytes or from sprites drawn at a common side.
 * OnLoaded draws the sprites for the first upload and hands SetSlices a source that can draw them
 * again.
 */
#include "engine/graphics/TextureArray.h"

#include "engine/base/Log.h"
#include "engine/scene/data/TypeBuilder.h"

namespace Engine {

TextureArray::TextureArray() : Texture({}) {}

TextureArray::TextureArray(Vec2i size, std::span<const std::uint8_t> texels) : TextureArray() {
    SetSlices(size, texels);
}

void TextureArray::Describe(TypeBuilder<TextureArray>& type) {
    type.Field("side", &TextureArray::side).Range(1, 2048);
    type.Field("slices", &TextureArray::slices);
}

namespace {

/// The slices' texels, and whether each was there and of the side.
std::pair<std::vector<std::uint8_t>, bool> SliceTexels(std::span<const Ref<Sprite>> slices, int side) {
    std::vector<std::uint8_t> texels;
    bool isWhole = true;
    for (const Ref<Sprite>& slice : slices) {
        Bitmap picture = slice ? slice->Rasterize(Vec2i(side)) : Bitmap();
        // Rasterize keeps proportions, so a raster picture of 200 by 100 comes out as 128 by 64
        // for a side of 128. A clear slice takes its place, which keeps later slices at their
        // index.
        if (picture.Size() != Vec2i(side)) {
            isWhole = false;
            picture = Bitmap(side, side);
        }

        // Adding 127 rounds to the nearest: red 100 with alpha 129 gives 13027 / 255 = 51.
        for (const Color32 pixel : picture.Pixels())
            texels.push_back(static_cast<std::uint8_t>((pixel.r * pixel.a + 127) / 255));
    }
    return {std::move(texels), isWhole};
}

} // namespace

void TextureArray::OnLoaded() {
    auto [texels, isWhole] = SliceTexels(slices, side);
    if (!isWhole)
        Log::Error("Texture array '{}' has a slice that is missing or not square", Name());

    // The source captures copies, so it holds the sprites itself and does not reach back into this
    // object.
    if (!texels.empty())
        SetSlices(Vec2i(side), texels,
                  [slices = slices, side = side] { return SliceTexels(slices, side).first; });
}

void TextureArray::SetSlices(Vec2i size, std::span<const std::uint8_t> texels, Source source) {
    const std::ptrdiff_t sliceSize = std::ptrdiff_t{size.x} * size.y;
    if (sliceSize <= 0 || texels.empty() || std::ssize(texels) % sliceSize != 0)
        throw std::invalid_argument("a texture array needs whole slices, and at least one");

    sliceCount = static_cast<int>(std::ssize(texels) / sliceSize);
    Reset({.width = size.x,
           .height = size.y,
           .format = TextureFormat::R8,
           .mipCount = TextureDescription::allMips},
          sliceCount);
    // Reset carries the previous source over, so it must be replaced even when the new one is
    // null.
    SetSource(std::move(source));
    SetRows(0, texels);
}

} // namespace Engine
