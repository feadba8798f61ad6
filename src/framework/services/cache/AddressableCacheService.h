#pragma once

#include "engine/scene/Template.h"
#include "framework/services/ServiceBase.h"
#include "framework/services/cache/AddressableCacheKey.h"

#include <map>
#include <vector>

namespace Tolvex::Services {

/// Holds templates that were loaded ahead of time, so that a screen opens without reading a file.
/// Copies belong to whoever asked for them. Game code reaches it through AddressableCache.
class AddressableCacheService final : public ServiceBase {
public:
    using Keys = std::vector<AddressableCacheKey>;

    /// With `syncLoadAsFallback` a key that was not preloaded is loaded on the spot; without, it fails
    /// quietly. Initialize looks for the assets of `label` if there is one, and otherwise for `keys`.
    AddressableCacheService(IServiceMonitor& monitor, bool syncLoadAsFallback, Keys keys,
                            std::string label = {});

    bool IsInitialized() const { return isInitialized; }
    AsyncOperationPtr<> Initialize();

    /// Succeeds however many of the keys fail to load; each that does is logged.
    AsyncOperationPtr<> PreloadAssets(Keys wanted);

    OperationResult<> Unload(const Keys& unwanted);
    OperationResult<> UnloadAll();

    /// Each answers InvalidState when the key names nothing of the wanted type, and IOFailure when it names
    /// broken data.
    OperationResult<std::shared_ptr<Asset>> InstantiateAsset(const AddressableCacheKey& key,
                                                             WantedType wanted);
    OperationResult<GameObject*> InstantiateGameObject(const AddressableCacheKey& key, const Spawn& spawn);
    OperationResult<Component*> InstantiateComponent(const AddressableCacheKey& key, WantedType wanted,
                                                     const Spawn& spawn);

private:
    Routine RunInitialize(ServiceOperationPtr<> operation);
    Routine RunPreload(ServiceOperationPtr<> operation, Keys wanted);
    void KeepPreloaded(const std::string& key, Ref<Asset> asset);

    OperationResult<Ref<Asset>> Acquire(const AddressableCacheKey& key, WantedType wanted);
    void LogTypeMismatch(const AddressableCacheKey& key) const;

    std::map<std::string, Ref<Asset>> loadedObjects;
    bool syncLoadAsFallback;
    Keys keys;
    std::string label;
    bool isInitialized = false;
};

} // namespace Tolvex::Services
