#pragma once

#include "framework/services/StaticServiceAccessor.h"
#include "game/painting/cache/PaintMaterialCacheService.h"

namespace Marovane::Painting {

/// Where the textures of paintings come from. A painting is its stream; its textures are scaled down from a
/// larger tier, read from the save slot's cache files, or repainted, whichever is possible first.
struct PaintMaterialCache : StaticServiceAccessor<PaintMaterialCacheService> {
    static constexpr int PriorityLow = -10;
    static constexpr int PriorityNormal = 0;
    static constexpr int PriorityHigh = 10;
    static constexpr int PriorityCritical = 100;

    /// Answers the item's material, which shows a bare canvas until a tier arrives. Once for each context.
    static OperationResult<PaintMaterialPtr>
    RegisterMaterial(ItemId item, std::shared_ptr<const IPaintMaterialFactory> factory) {
        return Forward(&PaintMaterialCacheService::RegisterMaterial, item, std::move(factory));
    }

    /// Match each request with one release. Loading waits until the saved game has been loaded.
    static OperationResult<> RequestMaterial(ItemId item, CacheTier tier) {
        return Forward(&PaintMaterialCacheService::RequestMaterial, item, tier);
    }

    static OperationResult<> ReleaseMaterial(ItemId item, CacheTier tier) {
        return Forward(&PaintMaterialCacheService::ReleaseMaterial, item, tier);
    }

    /// Marks a painting that is kept where nothing in the world shows it, as in the bag: while no picture of it has
    /// been drawn for the unload delay, its maps leave the device, and a request for it brings them back.
    static OperationResult<> SetKeptOutOfSight(ItemId item, bool isKept) {
        return Forward(&PaintMaterialCacheService::SetKeptOutOfSight, item, isKept);
    }

    /// Moves the item within the queue of repaints, if it is in it.
    static OperationResult<> ReprioritizePendingMaterial(ItemId item, int priority) {
        return Forward(&PaintMaterialCacheService::ReprioritizePendingMaterial, item, priority);
    }

    /// True for every registered item, since each always has something to show.
    static OperationResult<bool> IsMaterialReady(ItemId item) {
        return Forward(&PaintMaterialCacheService::IsMaterialReady, item);
    }

    /// Deletes the tier's cache file. The material in memory is not touched.
    static OperationResult<> DestroyMaterial(ItemId item, CacheTier tier) {
        return Forward(&PaintMaterialCacheService::DestroyMaterial, item, tier);
    }

    /// Writes the loaded tier to disk as it is at this moment, so execute any pending drawing first.
    static OperationResult<> Store(ItemId item, CacheTier tier) {
        return Forward(&PaintMaterialCacheService::Store, item, tier);
    }

    static OperationResult<> SwitchContext(SaveFileHandle slot) {
        return Forward(&PaintMaterialCacheService::SwitchContext, slot);
    }

    /// Deletes a slot's cache files.
    static OperationResult<> ClearCacheForContext(SaveFileHandle slot) {
        return Forward(&PaintMaterialCacheService::ClearCacheForContext, slot);
    }

    /// Ends when everything that was requested has been loaded.
    static AsyncOperationPtr<> AwaitRequests() { return Forward(&PaintMaterialCacheService::AwaitRequests); }

    /// Destroys every material and forgets every item.
    static AsyncOperationPtr<> ReleaseContext() {
        return Forward(&PaintMaterialCacheService::ReleaseContext);
    }
};

} // namespace Marovane::Painting
