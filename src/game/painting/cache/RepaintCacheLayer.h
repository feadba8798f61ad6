#pragma once

#include "game/core/injection/Inject.h"
#include "game/painting/cache/MaterialFactory.h"
#include "game/painting/cache/PaintingPriorityQueue.h"

namespace Marovane {
class IItemDatabase;
}

namespace Marovane::Painting {

/// The last layer: makes a painting's textures from nothing by replaying its stream, one painting at a time.
class RepaintCacheLayer final : public ICacheLayer {
public:
    static constexpr int StampsPerFrame = 128;

    RepaintCacheLayer(std::shared_ptr<MaterialFactory> factory, std::unique_ptr<IPaintingLoader> loader)
        : factory(std::move(factory)), loader(std::move(loader)) {}

    bool IsServiceEnabled() const override { return true; }
    bool CanPerformRequests() const override { return true; }
    OperationResult<> ClearForContext(SaveFileHandle) override { return {}; }
    void SwitchContext(SaveFileHandle) override {}
    MaterialRequest Load(CacheKey key) override;
    AsyncRequestPtr<> Unload(CacheKey key) override;
    void SetPriority(ItemId item, int priority) override;
    void Update() override;
    OperationResult<> DestroyMaterial(CacheKey, bool) override { return {}; }
    void StopAllLoading() override;
    void ClearAll() override {}
    OperationResult<> Store(CacheKey) override { return OperationResult<>::Fail(); }

private:
    void StartOnHead();
    void Publish(CacheKey key);
    void Drop(CacheKey key, const char* reason);

    std::shared_ptr<MaterialFactory> factory;
    std::unique_ptr<IPaintingLoader> loader;
    InjectReference<IItemDatabase> itemDatabase;
    PaintingPriorityQueue<CacheKey> priorityQueue;

    /// A result stays here, finished, until its key is unloaded.
    std::map<CacheKey, MaterialResult> pendingLoads;

    /// It is drawn to its end even when another painting is moved before it.
    std::optional<CacheKey> currentlyLoading;
};

} // namespace Marovane::Painting
