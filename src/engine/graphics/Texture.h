#pragma once

#include "engine/graphics/Bitmap.h"
#include "engine/scene/assets/Asset.h"

#include <functional>
#include <memory>

namespace Engine {

namespace Gl {
class TextureObject;
}

enum class TextureFormat {
    Rgba8,     ///< Stored and sampled as it is.
    SrgbRgba8, ///< Shaders read and write linear values; the bytes are sRGB, alpha aside.
    Rgba16F,
    R8,
    Depth,     ///< A copy of a depth buffer, to be sampled.
    ShadowMap, ///< Depth only, sampled by comparison.
};

enum class TextureFilter { Nearest, Linear };
enum class TextureWrap { Clamp, Repeat };

struct TextureDescription {
    int width = 1;
    int height = 1;
    TextureFormat format = TextureFormat::Rgba8;
    /// For render textures: 0 for no depth buffer, anything else for 24 bits and a stencil.
    int depthBits = 0;
    int mipCount = 0; ///< 0 and 1 mean one level; more than fit mean as many as fit.
    TextureFilter filter = TextureFilter::Linear;
    TextureWrap wrap = TextureWrap::Clamp;
    int samples = 1; ///< With more, a render texture cannot be sampled, only copied.

    static constexpr int allMips = 32;

    bool operator==(const TextureDescription&) const = default;
};

/// Pixels that shaders sample. Texel (0, 0) is at the bottom left, at UV (0, 0).
///
/// Like every graphics resource it reaches the GPU when first drawn with, so it can be made without a
/// window, and it belongs to the main thread. A new device (when the window is made anew) gets every
/// texture again: the texels that it was given are kept in main memory for that, unless it has a Source.
class Texture : public Asset {
public:
    /// Makes the texels of every row again, as SetRows takes them, for a texture whose pixels can be had
    /// afresh from where they came from: a file, a vector picture's text, a recipe. It must give what the
    /// texture holds, rows given since included; nothing leaves the texture clear.
    using Source = std::function<std::vector<std::uint8_t>()>;

    /// Starts as all zeros.
    explicit Texture(const TextureDescription& description);
    Texture(const Bitmap& bitmap, TextureFormat format, int mipCount = 0);
    ~Texture() override;

    static const Ref<Texture>& White();

    /// (0, 0, 0, 0), which is also what a sampler without a texture reads.
    static const Ref<Texture>& Clear();

    const TextureDescription& Description() const { return description; }
    int Width() const { return description.width; }
    int Height() const { return description.height; }
    Vec2i Size() const { return {description.width, description.height}; }
    TextureFormat Format() const { return description.format; }
    bool IsRgba8() const { return Format() == TextureFormat::Rgba8 || Format() == TextureFormat::SrgbRgba8; }

    /// Replaces the content, and the size with it. The bytes are taken as they are.
    /// For the two 8-bit RGBA formats.
    void SetPixels(const Bitmap& bitmap);

    /// Replaces whole rows from `firstRow` upwards with tightly packed texels. For the 8-bit formats.
    void SetRows(int firstRow, std::span<const std::uint8_t> texels);

    /// With a source, the texture keeps texels in main memory only until they reach the device, and a new
    /// device has the source make them again; one that was given none asks it when first drawn. Without
    /// one, every texel given stays in main memory, for pixels that exist nowhere else (a player's painting).
    void SetSource(Source source);
    bool HasSource() const;

    /// Frees the device's copy while it has a source, which makes it again when it is next drawn with; what it
    /// holds stays the same, so it is const. Drawing into a texture makes pixels that no source knows, so it
    /// forgets its source then.
    void LetGo() const;
    bool IsOnDevice() const;

    /// For a texture that has left the device: has its source make its texels on a worker, so that its next use
    /// waits for what is left of that rather than for the whole. The source must then be safe on any thread.
    void Prepare() const;

    /// Since it was last drawn with or into, in unscaled game time.
    float SecondsSinceUse() const;

    /// What it holds of its texels in main memory, in bytes; the device's copy aside.
    std::size_t KeptBytes() const;

    /// For the graphics library's own use.
    Gl::TextureObject& Gpu() const { return *object; }

protected:
    /// Drops the content. `layers` is 0 for a plain texture.
    void Reset(const TextureDescription& newDescription, int layers = 0);

private:
    TextureDescription description;
    std::unique_ptr<Gl::TextureObject> object;
};

/// A texture that can be drawn into. Its mip maps, if it has any, follow by themselves.
class RenderTexture : public Texture {
public:
    explicit RenderTexture(const TextureDescription& description) : Texture(description) {}

    /// Takes a texture from the pool, with whatever it last held. It goes back when the last owner lets go.
    static std::shared_ptr<RenderTexture> Temporary(const TextureDescription& description);
};

} // namespace Engine
