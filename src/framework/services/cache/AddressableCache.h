#pragma once

#include "framework/services/StaticServiceAccessor.h"
#include "framework/services/cache/AddressableCacheService.h"

namespace Tolvex::Services {

/// The facade of AddressableCacheService.
struct AddressableCache : StaticServiceAccessor<AddressableCacheService> {
    using Keys = AddressableCacheService::Keys;

    static bool IsInitialized() { return Forward(&AddressableCacheService::IsInitialized); }
    static AsyncOperationPtr<> Initialize() { return Forward(&AddressableCacheService::Initialize); }

    static AsyncOperationPtr<> PreloadAssets(Keys keys) {
        return Forward(&AddressableCacheService::PreloadAssets, std::move(keys));
    }

    static OperationResult<> Unload(const Keys& keys) {
        return Forward(&AddressableCacheService::Unload, keys);
    }
    static OperationResult<> UnloadAll() { return Forward(&AddressableCacheService::UnloadAll); }

    template<std::derived_from<Asset> T>
    static OperationResult<std::shared_ptr<T>> InstantiateAsset(const AddressableCacheKey& key) {
        const auto copy = Forward(&AddressableCacheService::InstantiateAsset, key, WantedType::Of<T>());
        if (!copy.IsValid())
            return OperationResult<std::shared_ptr<T>>::Fail(copy.ResultCode());

        return std::static_pointer_cast<T>(copy.Data());
    }

    static OperationResult<GameObject*> InstantiateGameObject(const AddressableCacheKey& key,
                                                              const Spawn& spawn = {}) {
        return Forward(&AddressableCacheService::InstantiateGameObject, key, spawn);
    }

    /// Answers the component T of the copy's root.
    template<class T>
    static OperationResult<T*> InstantiateGameObject(const AddressableCacheKey& key,
                                                     const Spawn& spawn = {}) {
        const auto copy =
            Forward(&AddressableCacheService::InstantiateComponent, key, WantedType::Of<T>(), spawn);
        if (!copy.IsValid())
            return OperationResult<T*>::Fail(copy.ResultCode());

        return dynamic_cast<T*>(copy.Data());
    }
};

} // namespace Tolvex::Services
