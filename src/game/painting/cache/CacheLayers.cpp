#include "game/painting/cache/CacheLayers.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/os/Application.h"
#include "game/contracts/gallery/IArtworkAnalyser.h"
#include "game/saving/Marshaller.h"

namespace Marovane::Painting {

CacheLayers::CacheLayers(IServiceMonitor& monitor, std::shared_ptr<MaterialFactory> materialFactory,
                         std::unique_ptr<ICacheLayer> topCacheLayer, float unloadDelay)
    : monitor(monitor),
      materialFactory(std::move(materialFactory)),
      topCacheLayer(std::move(topCacheLayer)),
      unloadDelay(unloadDelay) {
    Application::OnQuitting().Add(this, &CacheLayers::OnQuitting);
}

void CacheLayers::Load(CacheKey key) {
    materialFactory->BringMapsBack(key.item);
    if (!isReleasing && ++loadCount[key] == 1 && isWorking.insert(key).second)
        monitor.StartCoroutine(WorkOn(key, true));
}

void CacheLayers::Unload(CacheKey key) {
    if (!isReleasing && --loadCount[key] == 0 && isWorking.insert(key).second)
        monitor.StartCoroutine(WorkOn(key, false));
}

OperationResult<> CacheLayers::DestroyMaterial(CacheKey key) {
    return topCacheLayer->DestroyMaterial(key, !isWorking.contains(key));
}

void CacheLayers::Update() {
    topCacheLayer->Update();
    if (Time::UnscaledNow() < nextSweep)
        return;
    nextSweep = Time::UnscaledNow() + 1.0f;
    materialFactory->LetIdleMapsGo(unloadDelay);
}

Routine CacheLayers::AwaitPendingWork() {
    ++waiterCount;
    while (!isWorking.empty())
        co_await NextFrame{};
    --waiterCount;
}

Routine CacheLayers::ReleaseContext() {
    Log::Info("[PaintMaterialCache] Start Release");
    isReleasing = true;
    topCacheLayer->StopAllLoading();

    co_await AwaitPendingWork();

    Log::Info("[PaintMaterialCache] Finish Release");
    topCacheLayer->ClearAll();
    materialFactory->Clear();
    loadCount.clear();
    isReleasing = isQuitting;
}

void CacheLayers::OnQuitting() {
    isQuitting = true;
    isReleasing = true;
    Application::OnQuitting().Remove(this, &CacheLayers::OnQuitting);
}

/// Loads and unloads the key in turns, until its state agrees with its count.
Routine CacheLayers::WorkOn(CacheKey key, bool startsWithLoad) {
    try {
        for (bool mustLoad = startsWithLoad;; mustLoad = true) {
            if (mustLoad) {
                bool isLoaded = false;
                co_await LoadTier(key, &isLoaded);
                if (!isLoaded || loadCount[key] != 0)
                    break;
            }

            co_await WaitOutUnloadDelay(key);
            if (loadCount[key] != 0 && !isReleasing)
                break;

            co_await UnloadTier(key);
            if (loadCount[key] <= 0 || isReleasing)
                break;
        }
    } catch (...) {
        // The key must be let go whatever happened, or every loading screen would wait for it.
        Log::Exception();
    }
    isWorking.erase(key);
}

Routine CacheLayers::LoadTier(CacheKey key, bool* isLoaded) {
    // Quitting to the menu clears the loaded state first and then waits for this routine.
    while (!Saving::Marshaller::IsLoaded()) {
        if (isReleasing)
            co_return;
        co_await NextFrame{};
    }

    // A scene that is being set up requests and releases tiers before the career is there to paint them.
    // Loading one that nobody holds any more would read or repaint it, and measure it, only to unload it.
    if (loadCount[key] <= 0)
        co_return;

    const MaterialRequest request = topCacheLayer->Load(key);
    co_await request;
    if (!request->IsSuccess())
        co_return;

    *isLoaded = true;
    materialFactory->SetAvailable(key, request->Result()->Data());
    if (key.tier == CacheTier::Full)
        artworkAnalyser->GenerateAnalysis(key.item);
}

Routine CacheLayers::WaitOutUnloadDelay(CacheKey key) {
    const float deadline = Time::UnscaledNow() + unloadDelay;
    while (Time::UnscaledNow() < deadline && loadCount[key] == 0 && !isReleasing && waiterCount == 0)
        co_await NextFrame{};
}

Routine CacheLayers::UnloadTier(CacheKey key) {
    co_await topCacheLayer->Unload(key);
    materialFactory->Release(key);
}

} // namespace Marovane::Painting
