/*
 * Puts the paint cache behind service calls that answer with a result. An item has to go through
 * RegisterMaterial before requests, releases, priorities and the like are accepted for it; Store
 * asks only for the cache itself. Accepted calls go on to the cache, its top layer or its
 * materials, and the two that take time run as routines. ReleaseContext empties the set of
 * registered items, so they must be registered again afterwards.
 */
#include "game/painting/cache/PaintMaterialCacheService.h"

#include "engine/base/Log.h"

namespace Marovane::Painting {

PaintMaterialCacheService::PaintMaterialCacheService(IServiceMonitor& monitor,
                                                     std::unique_ptr<CacheLayers> cache)
    : ServiceBase(monitor, "PaintMaterialCacheService"), cache(std::move(cache)) {
    monitor.AddUpdateListener(*this);
}

OperationResult<PaintMaterialPtr>
PaintMaterialCacheService::RegisterMaterial(ItemId item,
                                            std::shared_ptr<const IPaintMaterialFactory> factory) {
    LogInfo(fmt::format("Register {}", item));
    registeredMaterials.insert(item);

    // The pipe fills `refusal` and answers true when the requirement is not met. The other guarded
    // methods use the same form.
    if (OperationResult<PaintMaterialPtr> refusal; RequireCache().ReturnWithOperationResult(refusal))
        return refusal;
    return cache->Materials().Register(item, std::move(factory));
}

OperationResult<> PaintMaterialCacheService::RequestMaterial(ItemId item, CacheTier tier) {
    LogInfo(fmt::format("Request {}:{}", item, tier));
    if (!registeredMaterials.contains(item))
        return ServiceResultCode::Failure;

    // Success means only that the load was asked for; how it ends is not reported here.
    cache->Load({item, tier});
    return ServiceResultCode::Success;
}

OperationResult<> PaintMaterialCacheService::ReleaseMaterial(ItemId item, CacheTier tier) {
    LogInfo(fmt::format("Release {};{}", item, tier));
    if (!registeredMaterials.contains(item))
        return ServiceResultCode::Failure;

    cache->Unload({item, tier});
    return ServiceResultCode::Success;
}

OperationResult<> PaintMaterialCacheService::SetKeptOutOfSight(ItemId item, bool isKept) {
    if (!registeredMaterials.contains(item))
        return ServiceResultCode::Failure;

    cache->Materials().SetKeptOutOfSight(item, isKept);
    return ServiceResultCode::Success;
}

OperationResult<> PaintMaterialCacheService::ReprioritizePendingMaterial(ItemId item, int priority) {
    if (!registeredMaterials.contains(item))
        return ServiceResultCode::Failure;

    cache->TopLayer().SetPriority(item, priority);
    return ServiceResultCode::Success;
}

// Answers true for a registered item when there is a cache. It does not look at whether any tier
// is loaded.
OperationResult<bool> PaintMaterialCacheService::IsMaterialReady(ItemId item) {
    if (OperationResult<bool> refusal; RequireRegisteredInCache(item).ReturnWithOperationResult(refusal))
        return refusal;
    return true;
}

OperationResult<> PaintMaterialCacheService::DestroyMaterial(ItemId item, CacheTier tier) {
    if (OperationResult<> refusal; RequireRegisteredInCache(item).ReturnWithOperationResult(refusal))
        return refusal;
    // Passes on the cache's own answer, where ReleaseMaterial reports success once it has asked.
    return cache->DestroyMaterial({item, tier});
}

OperationResult<> PaintMaterialCacheService::Store(ItemId item, CacheTier tier) {
    if (OperationResult<> refusal; RequireCache().ReturnWithOperationResult(refusal))
        return refusal;
    return cache->TopLayer().Store({item, tier});
}

OperationResult<> PaintMaterialCacheService::SwitchContext(SaveFileHandle slot) {
    if (OperationResult<> refusal; RequireCache().ReturnWithOperationResult(refusal))
        return refusal;

    cache->TopLayer().SwitchContext(slot);
    return ServiceResultCode::Success;
}

OperationResult<> PaintMaterialCacheService::ClearCacheForContext(SaveFileHandle slot) {
    Log::Info("Delete prep for {}", slot.path);
    if (OperationResult<> refusal; RequireCache().ReturnWithOperationResult(refusal))
        return refusal;
    return cache->TopLayer().ClearForContext(slot);
}

AsyncOperationPtr<> PaintMaterialCacheService::AwaitRequests() {
    // The routine uses `cache` without a check of its own, so it should be started only through
    // this requirement. The same holds for RunReleaseContext.
    return RequireCache().StartOperation(&PaintMaterialCacheService::RunAwaitRequests);
}

AsyncOperationPtr<> PaintMaterialCacheService::ReleaseContext() {
    return RequireCache().StartOperation(&PaintMaterialCacheService::RunReleaseContext);
}

// For calls that need both a registered item and a cache; the registration is tested first.
ServiceBase::Pipe PaintMaterialCacheService::RequireRegisteredInCache(ItemId item) {
    return StartConditional().Require(registeredMaterials.contains(item)).RequireProviders(cache);
}

Routine PaintMaterialCacheService::RunAwaitRequests(ServiceOperationPtr<> operation) {
    co_await cache->AwaitPendingWork();
    operation->Finish();
}

Routine PaintMaterialCacheService::RunReleaseContext(ServiceOperationPtr<> operation) {
    co_await cache->ReleaseContext();
    // Cleared only once the cache has let go. Until then, calls for known items still pass the
    // check; afterwards they are refused until the item is registered again. Finish comes last, so
    // that whoever waits for the operation finds the set already empty.
    registeredMaterials.clear();
    operation->Finish();
}

} // namespace Marovane::Painting
