#pragma once

#include "engine/graphics/Texture.h"

namespace Engine::Gl {

/// A copy of an 8-bit RGBA texture, taken in command order into a buffer that can be read later.
/// It must not outlive the context.
class PixelTransfer {
public:
    explicit PixelTransfer(const Texture& source);
    PixelTransfer(const PixelTransfer&) = delete;
    PixelTransfer& operator=(const PixelTransfer&) = delete;
    ~PixelTransfer();

    /// Whether Read would not have to wait.
    bool IsReady() const;

    /// Empty when the driver has lost the buffer.
    Bitmap Read() const;

    /// Copies the bytes between textures of one size, whatever their 8-bit RGBA formats.
    static void CopyBytes(const Texture& source, const Texture& destination, int x, int y, Vec2i size);

private:
    Vec2i size;
    unsigned buffer = 0;
    void* fence = nullptr;
};

} // namespace Engine::Gl
