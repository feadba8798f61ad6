/*
 * Fronts one exclusively owned stack of cache layers with calls that name an item, and mostly a
 * tier. Quick calls answer with an OperationResult, while waiting for requests and releasing a
 * context run as routines behind an AsyncOperationPtr. The service listens for updates and passes
 * each one to the layers.
 */
#pragma once

#include "framework/services/ServiceBase.h"
#include "game/painting/cache/CacheLayers.h"

namespace Marovane::Painting {

/// Hands out one material for each painting, and keeps its textures loaded while somebody asks for them.
/// Game code reaches it through PaintMaterialCache, where the calls are described.
class PaintMaterialCacheService final : public ServiceBase, private IUpdateListener {
public:
    PaintMaterialCacheService(IServiceMonitor& monitor, std::unique_ptr<CacheLayers> cache);

    OperationResult<PaintMaterialPtr> RegisterMaterial(ItemId item,
                                                       std::shared_ptr<const IPaintMaterialFactory> factory);
    OperationResult<> RequestMaterial(ItemId item, CacheTier tier);
    OperationResult<> ReleaseMaterial(ItemId item, CacheTier tier);
    OperationResult<> SetKeptOutOfSight(ItemId item, bool isKept);
    OperationResult<> ReprioritizePendingMaterial(ItemId item, int priority);
    OperationResult<bool> IsMaterialReady(ItemId item);
    OperationResult<> DestroyMaterial(ItemId item, CacheTier tier);
    OperationResult<> Store(ItemId item, CacheTier tier);
    OperationResult<> SwitchContext(SaveFileHandle slot);
    OperationResult<> ClearCacheForContext(SaveFileHandle slot);
    AsyncOperationPtr<> AwaitRequests();
    AsyncOperationPtr<> ReleaseContext();

private:
    void Update() override { cache->Update(); }

    // Starts a pipe that is conditional on the cache being there.
    Pipe RequireCache() { return StartConditional().RequireProviders(cache); }
    // Takes no tier, because registration is recorded for the item as a whole.
    Pipe RequireRegisteredInCache(ItemId item);
    Routine RunAwaitRequests(ServiceOperationPtr<> operation);
    Routine RunReleaseContext(ServiceOperationPtr<> operation);

    std::unique_ptr<CacheLayers> cache;
    // One entry serves all tiers of an item, and inserting an item again changes nothing.
    std::set<ItemId> registeredMaterials;
};

} // namespace Marovane::Painting
