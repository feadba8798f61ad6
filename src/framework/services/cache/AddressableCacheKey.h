#pragma once

#include "engine/scene/data/TypeBuilder.h"

#include <string>

namespace Tolvex::Services {

/// The key or address of an asset that the cache may hold. In data it is the bare text.
struct AddressableCacheKey {
    std::string key;

    bool IsValid() const { return !key.empty(); }
    bool operator==(const AddressableCacheKey&) const = default;

    static void Describe(TypeBuilder<AddressableCacheKey>& type) {
        type.Field("key", &AddressableCacheKey::key).Shorthand();
    }
};

/// Lets a preload set name a key without loading what is behind it.
struct CachableAsset : Asset {
    AddressableCacheKey key;

    const AddressableCacheKey& Key() const { return key; }

    static void Describe(TypeBuilder<CachableAsset>& type) {
        type.Field("key", &CachableAsset::key).Shorthand();
    }
};

} // namespace Tolvex::Services
