/*
 * Indexes the listed cache files by the item and tier in their names, and answers lookups from
 * that index. OnLoaded must have run before TryGet can find anything.
 */
#include "game/painting/cache/PaintingPrecache.h"

#include "engine/scene/data/TypeBuilder.h"

#include <sstream>

namespace Marovane::Painting {
namespace {

CacheKey KeyFromName(const std::string& name) {
    std::istringstream text(name);
    std::uint32_t item = 0;
    char separator = 0;
    unsigned tier = 0;
    // "12_1" gives item 12 and tier 1, while "12-1" fails on the separator.
    if (!(text >> item >> separator >> tier) || separator != '_')
        throw std::invalid_argument(fmt::format("'{}' is not named <item>_<tier>", name));
    return {ItemId(item), static_cast<CacheTier>(tier)};
}

} // namespace

void PaintingPrecache::Describe(TypeBuilder<PaintingPrecache>& type) {
    type.Field("enabled", &PaintingPrecache::enabled);
    type.Field("cache", &PaintingPrecache::cache);
}

void PaintingPrecache::OnLoaded() {
    // Without this, loading again would report every file as listed twice.
    mapping.clear();
    for (const Ref<TextAsset>& file : cache) {
        if (file && !mapping.emplace(KeyFromName(file->Name()), file).second)
            throw std::invalid_argument(fmt::format("'{}' is listed twice", file->Name()));
    }
}

std::optional<std::span<const std::uint8_t>> PaintingPrecache::TryGet(CacheKey key,
                                                                      const Checksum& checksum) const {
    const auto found = mapping.find(key);
    if (!enabled || found == mapping.end())
        return std::nullopt;

    const auto file = found->second->RawBytes();
    // The size test comes first, because taking more bytes than a span holds is undefined.
    if (file.size() < checksum.size() || !std::ranges::equal(file.first(checksum.size()), checksum))
        return std::nullopt;
    // The checksum is still at the front of the bytes returned.
    return file;
}

} // namespace Marovane::Painting
