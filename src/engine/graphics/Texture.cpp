/*
 * Keeps a texture's description and leaves its texels to a Gl::TextureObject, to which most calls
 * are passed straight on. Each constructor goes through Reset, which makes that object, so the
 * other methods use it without a check. A change of size means a new object.
 */
#include "engine/graphics/Texture.h"

#include "engine/base/Global.h"
#include "engine/graphics/TexturePool.h"
#include "engine/graphics/gl/TextureObject.h"

#include <stdexcept>

namespace Engine {

Texture::Texture(const TextureDescription& description) {
    Reset(description);
}

// Begins at the default size of one texel; SetPixels then takes on the bitmap's size, and throws
// for a format that is not 8-bit RGBA.
Texture::Texture(const Bitmap& bitmap, TextureFormat format, int mipCount)
    : Texture({.format = format, .mipCount = mipCount}) {
    SetPixels(bitmap);
}

// Defined here because the unique_ptr needs the complete Gl::TextureObject to delete it.
Texture::~Texture() = default;

const Ref<Texture>& Texture::White() {
    static const Ref<Texture> white =
        std::make_shared<Texture>(Bitmap(1, 1, {255, 255, 255, 255}), TextureFormat::Rgba8);
    return white;
}

const Ref<Texture>& Texture::Clear() {
    static const Ref<Texture> clear = std::make_shared<Texture>(Bitmap(1, 1), TextureFormat::Rgba8);
    return clear;
}

void Texture::Reset(const TextureDescription& newDescription, int layers) {
    if (newDescription.width < 1 || newDescription.height < 1)
        throw std::invalid_argument("a texture needs at least one texel");

    // The source outlives the object that held it, so it is taken out before that object is
    // replaced. On the first call there is none.
    Source source = object ? object->TakeSource() : nullptr;
    description = newDescription;
    object = std::make_unique<Gl::TextureObject>(description, layers);
    object->SetSource(std::move(source));
}

void Texture::SetPixels(const Bitmap& bitmap) {
    if (!IsRgba8())
        throw std::logic_error("only an 8-bit RGBA texture takes a bitmap");

    // Format, mip count, filter and wrap stay as described; an empty bitmap makes Reset throw.
    if (bitmap.Size() != Size()) {
        TextureDescription resized = description;
        resized.width = bitmap.Width();
        resized.height = bitmap.Height();
        Reset(resized);
    }
    SetRows(0, bitmap.Bytes());
}

void Texture::SetRows(int firstRow, std::span<const std::uint8_t> texels) {
    object->SetRows(firstRow, texels);
}

void Texture::SetSource(Source source) {
    object->SetSource(std::move(source));
}

bool Texture::HasSource() const {
    return object->HasSource();
}

void Texture::LetGo() const {
    object->LetGo();
}

void Texture::Prepare() const {
    object->Prepare();
}

bool Texture::IsOnDevice() const {
    return object->IsOnDevice();
}

float Texture::SecondsSinceUse() const {
    return object->SecondsSinceUse();
}

std::size_t Texture::KeptBytes() const {
    return object->KeptBytes();
}

std::shared_ptr<RenderTexture> RenderTexture::Temporary(const TextureDescription& description) {
    return Global<TexturePool>().Take(description);
}

} // namespace Engine
