#pragma once

#include "engine/scene/assets/Assets.h"

namespace Engine {

/// Names an asset without loading it. It may be empty; a key that data gives is checked to exist.
template<class T>
class AssetReference {
public:
    AssetReference() = default;
    explicit AssetReference(std::string key) : key(std::move(key)) {}

    bool HasKey() const { return !key.empty(); }
    const std::string& Key() const { return key; }

    /// Null when empty.
    Ref<T> Load() const { return HasKey() ? Assets::Load<T>(key) : nullptr; }
    std::shared_ptr<AssetLoad<T>> LoadAsync() const { return Assets::LoadAsync<T>(key); }

    void Read(const DataNode& node, DataReader& reader) {
        key = node.IsNull() ? "" : reader.ResolveKey(node);
    }

    bool operator==(const AssetReference&) const = default;

private:
    std::string key;
};

} // namespace Engine
