/*
 * Lends out render textures: Take reuses a free one whose description is equal or makes another,
 * while Trim and Drain destroy free ones.
 */
#include "engine/graphics/TexturePool.h"

namespace Engine {

std::shared_ptr<RenderTexture> TexturePool::Take(const TextureDescription& description) {
    for (Entry& entry : entries) {
        if (entry.IsFree() && entry.texture->Description() == description) {
            entry.idleFrames = 0;
            return entry.texture;
        }
    }

    entries.push_back({std::make_shared<RenderTexture>(description)});
    return entries.back().texture;
}

void TexturePool::Trim() {
    constexpr int maxIdleFrames = 120;

    // Being in use sets the count back to zero; the 121st Trim in a row that finds a texture free
    // destroys it.
    for (Entry& entry : entries)
        entry.idleFrames = entry.IsFree() ? entry.idleFrames + 1 : 0;
    std::erase_if(entries, [](const Entry& entry) { return entry.idleFrames > maxIdleFrames; });
}

void TexturePool::Drain() {
    std::erase_if(entries, [](const Entry& entry) { return entry.IsFree(); });
}

} // namespace Engine
