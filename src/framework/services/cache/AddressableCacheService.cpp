#include "framework/services/cache/AddressableCacheService.h"

#include "engine/scene/assets/Assets.h"

namespace Tolvex::Services {

AddressableCacheService::AddressableCacheService(IServiceMonitor& monitor, bool syncLoadAsFallback, Keys keys,
                                                 std::string label)
    : ServiceBase(monitor, "AddressableCacheService"),
      syncLoadAsFallback(syncLoadAsFallback),
      keys(std::move(keys)),
      label(std::move(label)) {}

AsyncOperationPtr<> AddressableCacheService::Initialize() {
    return StartOperation(&AddressableCacheService::RunInitialize);
}

AsyncOperationPtr<> AddressableCacheService::PreloadAssets(Keys wanted) {
    return StartOperation(&AddressableCacheService::RunPreload, std::move(wanted));
}

OperationResult<> AddressableCacheService::Unload(const Keys& unwanted) {
    for (const AddressableCacheKey& key : unwanted)
        loadedObjects.erase(key.key);
    return OperationResult<>::Succeed();
}

OperationResult<> AddressableCacheService::UnloadAll() {
    loadedObjects.clear();
    return OperationResult<>::Succeed();
}

OperationResult<std::shared_ptr<Asset>>
AddressableCacheService::InstantiateAsset(const AddressableCacheKey& key, WantedType wanted) {
    const auto original = Acquire(key, wanted);
    if (!original.IsValid())
        return OperationResult<std::shared_ptr<Asset>>::Fail(original.ResultCode());

    return Assets::Copy(*original.Data());
}

OperationResult<GameObject*> AddressableCacheService::InstantiateGameObject(const AddressableCacheKey& key,
                                                                            const Spawn& spawn) {
    const auto original = Acquire(key, WantedType::Of<Template>());
    if (!original.IsValid())
        return OperationResult<GameObject*>::Fail(original.ResultCode());

    try {
        return &static_cast<const Template&>(*original.Data()).Instantiate(spawn);
    } catch (...) {
        LogError(fmt::format("Mismatch for {} ({})", original.Data()->Name(), key.key));
        Log::Exception();
        return OperationResult<GameObject*>::Fail(ServiceResultCode::InvalidState);
    }
}

OperationResult<Component*> AddressableCacheService::InstantiateComponent(const AddressableCacheKey& key,
                                                                          WantedType wanted,
                                                                          const Spawn& spawn) {
    const auto copy = InstantiateGameObject(key, spawn);
    if (!copy.IsValid())
        return OperationResult<Component*>::Fail(copy.ResultCode());

    for (Component* component : copy.Data()->Components()) {
        if (wanted.accepts(*component))
            return component;
    }

    // The caller never learns of the copy, so nobody else could remove it.
    copy.Data()->DestroyNow();
    LogTypeMismatch(key);
    return OperationResult<Component*>::Fail(ServiceResultCode::InvalidState);
}

Routine AddressableCacheService::RunInitialize(ServiceOperationPtr<> operation) {
    if (!isInitialized) {
        // The asset index remembers where it found each key, so the search through data/ happens here, behind
        // the curtains, and not when the first screen opens.
        if (label.empty()) {
            for (const AddressableCacheKey& key : keys)
                Assets::Exists(key.key);
        } else {
            Log::Info("AddrCache Label");
            Assets::KeysWithLabel(label);
        }

        co_await NextFrame{};
        isInitialized = true;
    }
    operation->Finish();
}

Routine AddressableCacheService::RunPreload(ServiceOperationPtr<> operation, Keys wanted) {
    std::vector<std::shared_ptr<AssetLoad<Asset>>> loads;
    for (const AddressableCacheKey& key : wanted) {
        if (key.IsValid())
            loads.push_back(Assets::LoadAsync<Asset>(key.key));
    }

    for (const auto& load : loads) {
        if (!load->IsDone())
            co_await load;
        KeepPreloaded(load->Key(), load->Result());
    }
    operation->Finish();
}

void AddressableCacheService::KeepPreloaded(const std::string& key, Ref<Asset> asset) {
    if (!asset)
        LogError(key + " failed to load");
    else if (loadedObjects.try_emplace(key, std::move(asset)).second)
        LogInfo("Preload " + key);
    else
        LogWarning(key + " already loaded, skipping");
}

OperationResult<Ref<Asset>> AddressableCacheService::Acquire(const AddressableCacheKey& key,
                                                             WantedType wanted) {
    using Result = OperationResult<Ref<Asset>>;

    if (!loadedObjects.contains(key.key)) {
        if (!syncLoadAsFallback)
            return Result::Fail();

        try {
            if (Ref<Asset> loaded = Assets::Find<Asset>(key.key))
                loadedObjects.emplace(key.key, std::move(loaded));
        } catch (const std::exception& error) {
            LogError(error.what());
            return Result::Fail(ServiceResultCode::IOFailure);
        }
    }

    const auto found = loadedObjects.find(key.key);
    if (found == loadedObjects.end() || !wanted.accepts(*found->second)) {
        LogTypeMismatch(key);
        return Result::Fail(ServiceResultCode::InvalidState);
    }
    return found->second;
}

void AddressableCacheService::LogTypeMismatch(const AddressableCacheKey& key) const {
    LogError(fmt::format("Type mismatch for '{}'", key.key));
}

} // namespace Tolvex::Services
