#pragma once

#include "framework/services/IServiceMonitor.h"
#include "game/core/injection/Inject.h"
#include "game/painting/cache/MaterialFactory.h"

#include <set>

namespace Marovane {
class IArtworkAnalyser;
}

namespace Marovane::Painting {

/// The front of the cache. It counts the requests for each key, loads a key for its first, and unloads it
/// some time after the last is released. At most one routine works on a key, and it sees later changes of
/// the count itself.
class CacheLayers final : public IProvider, public virtual Trackable {
public:
    /// `unloadDelay` is in seconds of real time.
    CacheLayers(IServiceMonitor& monitor, std::shared_ptr<MaterialFactory> materialFactory,
                std::unique_ptr<ICacheLayer> topCacheLayer, float unloadDelay);

    bool IsServiceEnabled() const override { return topCacheLayer && topCacheLayer->IsServiceEnabled(); }
    bool CanPerformRequests() const override { return topCacheLayer && topCacheLayer->CanPerformRequests(); }

    MaterialFactory& Materials() { return *materialFactory; }
    ICacheLayer& TopLayer() { return *topCacheLayer; }

    /// Counts are not clamped: a release without a request swallows the next request.
    void Load(CacheKey key);
    void Unload(CacheKey key);
    OperationResult<> DestroyMaterial(CacheKey key);

    /// Once a second, lets the device's copies of the maps that nothing has shown for the unload delay go.
    void Update();

    /// Waits until nothing is being loaded or unloaded. Delayed unloads happen at once meanwhile.
    Routine AwaitPendingWork();

    /// Cancels what can be cancelled, waits for the rest, and then destroys and forgets every material.
    /// Requests and releases are ignored meanwhile.
    Routine ReleaseContext();

private:
    Routine WorkOn(CacheKey key, bool startsWithLoad);
    Routine LoadTier(CacheKey key, bool* isLoaded);
    Routine WaitOutUnloadDelay(CacheKey key);
    Routine UnloadTier(CacheKey key);
    void OnQuitting();

    IServiceMonitor& monitor;
    std::shared_ptr<MaterialFactory> materialFactory;
    std::unique_ptr<ICacheLayer> topCacheLayer;
    float unloadDelay;
    float nextSweep = 0.0f; ///< Unscaled game time.
    InjectReference<IArtworkAnalyser> artworkAnalyser;

    std::map<CacheKey, int> loadCount;
    std::set<CacheKey> isWorking;
    bool isReleasing = false; ///< During a release of the context, and for good once the game quits.
    bool isQuitting = false;
    int waiterCount = 0;
};

} // namespace Marovane::Painting
