/*
 * Keeps released render textures in lists by size and format and hands them out again, which saves
 * allocating them for each edit. The lists and their limit sit in one global pool; a texture in
 * use belongs to its holder alone.
 */
#include "game/painting/materials/IntermittentTextures.h"

#include "engine/base/Global.h"

#include <map>
#include <tuple>

namespace Marovane::Painting::IntermittentTextures {
namespace {

struct Pool {
    using Textures = std::vector<std::shared_ptr<RenderTexture>>;

    Textures& IdleLike(const TextureDescription& description) {
        // A kind not seen before gets an empty list here, so callers need no check.
        return idle[{description.width, description.height, description.format}];
    }

    std::map<std::tuple<int, int, TextureFormat>, Textures> idle;
    std::size_t maxBuffer = 0;
};

} // namespace

std::shared_ptr<RenderTexture> Request(const TextureDescription& description) {
    Pool::Textures& idle = Global<Pool>().IdleLike(description);
    std::shared_ptr<RenderTexture> texture;
    if (idle.empty()) {
        texture = std::make_shared<RenderTexture>(description);
        texture->SetName("Intermittent_PaintTex_Taken");
    } else {
        texture = std::move(idle.back());
        idle.pop_back();
    }
    return texture;
}

void Release(std::shared_ptr<RenderTexture> texture) {
    Pool* pool = FindGlobal<Pool>();
    if (!pool)
        return;

    Pool::Textures& idle = pool->IdleLike(texture->Description());
    // With a limit of 2, a third idle texture of the same kind is not kept; with 0 none is.
    if (idle.size() < pool->maxBuffer) {
        texture->SetName("Intermittent_PaintTex_Released");
        idle.push_back(std::move(texture));
    }
}

std::size_t MaxBuffer() {
    return Global<Pool>().maxBuffer;
}

void SetMaxBuffer(std::size_t max) {
    Pool& pool = Global<Pool>();
    pool.maxBuffer = max;
    // Without the min, resize would pad shorter lists with null pointers, which Request would then
    // hand out.
    for (auto& [kind, idle] : pool.idle)
        idle.resize(std::min(idle.size(), max));
}

} // namespace Marovane::Painting::IntermittentTextures
