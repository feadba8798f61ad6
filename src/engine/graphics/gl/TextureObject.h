#pragma once

#include "engine/graphics/Texture.h"

#include <span>

namespace Engine::Gl {

/// The GL side of a Texture, made when first needed. Texels that were given to it are also kept in main
/// memory, so that it needs no context until then and survives the loss of one.
class TextureObject {
public:
    TextureObject(const TextureDescription& description, int layers);
    TextureObject(const TextureObject&) = delete;
    TextureObject& operator=(const TextureObject&) = delete;
    ~TextureObject();

    bool IsArray() const { return layers > 0; }

    /// The rows of an array's layers count on from one layer to the next.
    void SetRows(int firstRow, std::span<const std::uint8_t> rows);

    /// Binds it, up to date, to the active texture unit.
    void Bind();

    unsigned Framebuffer();

    /// Binds `shared` with this texture, its depth buffer and a second colour target attached.
    /// Binds `shared` with this as the first target and `others` after it, up to four in all.
    void BindTogetherWith(std::span<TextureObject* const> others, unsigned shared);

    void MarkDrawnInto() { areMipsStale = levels > 1; }

private:
    void Realize();
    void CreateTexture();
    void Upload();
    unsigned CreateRenderbuffer(unsigned internalFormat) const;
    std::size_t RowSize() const;
    int RowCount() const;
    unsigned Kind() const;

    TextureDescription description;
    int layers;
    int levels;

    std::vector<std::uint8_t> texels;
    int firstStaleRow = 0;
    int endOfStaleRows = 0;
    bool areMipsStale = false;

    unsigned generation = 0;
    unsigned texture = 0;
    unsigned multisampleBuffer = 0;
    unsigned depthBuffer = 0;
    unsigned framebuffer = 0;
};

} // namespace Engine::Gl
