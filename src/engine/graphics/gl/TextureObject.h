#pragma once

#include "engine/base/Jobs.h"
#include "engine/base/Time.h"
#include "engine/graphics/Texture.h"
#include "engine/graphics/gl/Device.h"

#include <span>
#include <utility>

namespace Engine::Gl {

/// The GL side of a Texture, made when first needed. Texels that were given to it are also kept in main
/// memory, so that it needs no context until then and survives the loss of one; with a source, only until they
/// have been sent, since the source makes them again for a new context.
class TextureObject {
public:
    TextureObject(const TextureDescription& description, int layers);
    TextureObject(const TextureObject&) = delete;
    TextureObject& operator=(const TextureObject&) = delete;
    ~TextureObject();

    bool IsArray() const { return layers > 0; }

    void SetSource(Texture::Source newSource);
    Texture::Source TakeSource() { return std::exchange(source, nullptr); }
    bool HasSource() const { return source != nullptr; }
    std::size_t KeptBytes() const { return texels.capacity(); }

    /// The rows of an array's layers count on from one layer to the next.
    void SetRows(int firstRow, std::span<const std::uint8_t> rows);

    /// Binds it, up to date, to the active texture unit.
    void Bind();

    unsigned Framebuffer();

    /// Binds `shared` with this texture, its depth buffer and a second colour target attached.
    /// Binds `shared` with this as the first target and `others` after it, up to four in all.
    void BindTogetherWith(std::span<TextureObject* const> others, unsigned shared);

    /// What is drawn into it is the device's alone: a source could not make it again, so it is forgotten.
    void MarkDrawnInto();

    /// Frees the device's copy of a texture with a source, which makes it again when it is next used.
    void LetGo();

    /// Has the source make the texels of a texture that has left the device on a worker, for its next use.
    void Prepare();
    bool IsOnDevice() const { return generation != 0 && generation == Device::Generation(); }
    float SecondsSinceUse() const { return Time::UnscaledNow() - lastUse; }

private:
    void Realize();
    void DeleteNames();
    void CreateTexture();
    void Upload();
    void StageRows(int firstRow, int endRow, std::span<const std::uint8_t> rows);
    void TakeFromSource();
    bool IsWhollyStale() const { return firstStaleRow == 0 && endOfStaleRows == RowCount(); }
    unsigned CreateRenderbuffer(unsigned internalFormat) const;
    std::size_t RowSize() const;
    int RowCount() const;
    unsigned Kind() const;

    TextureDescription description;
    int layers;
    int levels;

    /// Without a source every row, once any were given; with one, the stale rows alone, until they are sent.
    std::vector<std::uint8_t> texels;
    Texture::Source source;
    /// What the source is making on a worker, if Prepare asked it to.
    std::shared_ptr<std::vector<std::uint8_t>> prepared;
    JobHandle preparing;
    int firstStaleRow = 0;
    int endOfStaleRows = 0;
    bool areMipsStale = false;

    float lastUse = 0.0f; ///< Unscaled game time when it was last bound or drawn into.
    unsigned generation = 0;
    unsigned texture = 0;
    unsigned multisampleBuffer = 0;
    unsigned depthBuffer = 0;
    unsigned framebuffer = 0;
};

} // namespace Engine::Gl
