#pragma once

#include "engine/base/FileSystem.h"
#include "engine/scene/assets/AssetLoad.h"

/// The files of data/, by key. A YAML file's key is its path without ".yaml"; any other keeps its extension.
/// A document with an `assetName` is "<file's key>/<name>", and an `assetAddress` is a second key.
/// An asset is loaded once and kept for the rest of the run. Main thread only.
namespace Engine::Assets {

/// Adds a folder's files, which hide earlier ones of the same key.
void Mount(const Path& folder);

/// Adds a YAML file that exists only in memory.
void AddYaml(const std::string& key, std::string yaml);

/// Puts an asset that code has made under a key.
void Add(const std::string& key, Ref<Asset> asset);

bool Exists(std::string_view key);

/// Both are sorted, and list each asset once.
std::vector<std::string> AllKeys();
std::vector<std::string> KeysWithLabel(std::string_view label);

Ref<Asset> Load(std::string_view key, WantedType wanted);

/// What has been loaded so far, in the order of the keys.
std::vector<Ref<Asset>> Loaded();

/// Never null. Throws DataError when the asset is missing, broken or not a T.
template<class T>
Ref<T> Load(std::string_view key) {
    return std::dynamic_pointer_cast<const T>(Load(key, WantedType::Of<T>()));
}

/// As Load, but null when there is no such key.
template<class T>
Ref<T> Find(std::string_view key) {
    return Exists(key) ? Load<T>(key) : nullptr;
}

void Enqueue(std::shared_ptr<AssetRequest> request);

template<class T>
std::shared_ptr<AssetLoad<T>> LoadAsync(std::string key) {
    auto load = std::make_shared<AssetLoad<T>>(std::move(key));
    Enqueue(load);
    return load;
}

std::shared_ptr<Asset> CopyAsset(const Asset& original);

/// A new asset with the same authored fields, which the caller may change.
template<class T>
std::shared_ptr<T> Copy(const T& original) {
    return std::dynamic_pointer_cast<T>(CopyAsset(original));
}

/// For DataReader: an asset that is written where it is used.
Ref<Asset> ReadInPlace(const DataNode& node, WantedType wanted, const std::string& fileKey);

/// For the frame loop.
void CompleteRequests();

} // namespace Engine::Assets
