#pragma once

#include "engine/scene/assets/TextAsset.h"
#include "game/painting/cache/ICacheLayer.h"
#include "game/painting/cache/PaintIO.h"

#include <map>

namespace Marovane::Painting {

/// Cache files that ship with the game, so that its own paintings are never repainted.
class IPrecachedData {
public:
    virtual ~IPrecachedData() = default;

    /// The file of a key, if there is one for that stream.
    virtual std::optional<std::span<const std::uint8_t>> TryGet(CacheKey key,
                                                                const Checksum& checksum) const = 0;

    bool Contains(CacheKey key, const Checksum& checksum) const { return TryGet(key, checksum).has_value(); }
};

class EmptyPrecache final : public IPrecachedData {
public:
    std::optional<std::span<const std::uint8_t>> TryGet(CacheKey, const Checksum&) const override {
        return std::nullopt;
    }
};

class PaintingPrecache : public Asset, public IPrecachedData {
public:
    bool enabled = true;
    std::vector<Ref<TextAsset>> cache; ///< Whole cache files, under the names that the cache gives them.

    static void Describe(TypeBuilder<PaintingPrecache>& type);

    /// Throws for a file with another kind of name, and for two of one name.
    void OnLoaded() override;
    std::optional<std::span<const std::uint8_t>> TryGet(CacheKey key,
                                                        const Checksum& checksum) const override;

private:
    std::map<CacheKey, Ref<TextAsset>> mapping;
};

} // namespace Marovane::Painting
