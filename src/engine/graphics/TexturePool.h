#pragma once

#include "engine/graphics/Texture.h"

namespace Engine {

/// The render textures behind RenderTexture::Temporary. One is free while the pool is its only owner.
class TexturePool {
public:
    std::shared_ptr<RenderTexture> Take(const TextureDescription& description);

    /// Called once a frame: destroys the textures that have been free for a couple of seconds.
    void Trim();

    /// Destroys every free texture now.
    void Drain();

private:
    struct Entry {
        std::shared_ptr<RenderTexture> texture;
        int idleFrames = 0;

        bool IsFree() const { return texture.use_count() == 1; }
    };

    std::vector<Entry> entries;
};

} // namespace Engine
