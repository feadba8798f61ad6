#pragma once

#include "engine/graphics/Sprite.h"

namespace Engine {

/// Single-channel pictures of one size with mip maps, sampled through a `sampler2DArray`.
///
/// An authored one names a picture for each slice and keeps its red channel times its alpha; it draws them again
/// for a new device rather than keep its texels.
class TextureArray : public Texture {
public:
    TextureArray();

    /// `texels` holds whole slices one after another, each from its bottom row.
    TextureArray(Vec2i size, std::span<const std::uint8_t> texels);

    static void Describe(TypeBuilder<TextureArray>& type);

    int SliceCount() const { return sliceCount; }

    void OnLoaded() override;

protected:
    /// With a source, as Texture::SetSource says.
    void SetSlices(Vec2i size, std::span<const std::uint8_t> texels, Source source = nullptr);

private:
    int side = 128;
    std::vector<Ref<Sprite>> slices;

    int sliceCount = 0;
};

} // namespace Engine
