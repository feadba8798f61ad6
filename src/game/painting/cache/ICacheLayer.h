#pragma once

#include "framework/services/IProvider.h"
#include "framework/services/results/AsyncRequest.h"
#include "framework/services/results/OperationResult.h"
#include "game/contracts/items/ItemId.h"
#include "game/contracts/painting/CacheTier.h"
#include "game/contracts/painting/IPaintMaterial.h"
#include "game/contracts/saving/SaveFileHandle.h"

namespace Marovane::Painting {

/// One tier of one painting.
struct CacheKey {
    ItemId item;
    CacheTier tier = CacheTier::None;

    std::string ToString() const { return fmt::format("{}:{}", item, tier); }
    auto operator<=>(const CacheKey&) const = default;
};

using MaterialRequest = AsyncRequestPtr<PaintMaterialPtr>;
using MaterialResult = RequestResultPtr<PaintMaterialPtr>;

/// One way of coming by a painting's textures. The layers form a chain, cheapest first.
class ICacheLayer : public IProvider {
public:
    /// Deletes what is kept for a save slot.
    virtual OperationResult<> ClearForContext(SaveFileHandle slot) = 0;
    virtual void SwitchContext(SaveFileHandle slot) = 0;

    /// A key is loaded and unloaded in turns, never both at once.
    virtual MaterialRequest Load(CacheKey key) = 0;
    virtual AsyncRequestPtr<> Unload(CacheKey key) = 0;

    /// Higher priorities are repainted sooner.
    virtual void SetPriority(ItemId item, int priority) = 0;
    virtual void Update() = 0;

    /// Deletes what is kept for a key: now, or else when it is next unloaded. The material is not touched.
    virtual OperationResult<> DestroyMaterial(CacheKey key, bool immediate) = 0;
    virtual void StopAllLoading() = 0;

    /// Forgets the context; files stay.
    virtual void ClearAll() = 0;

    /// Keeps the loaded material of a key as the picture of its present stream.
    virtual OperationResult<> Store(CacheKey key) = 0;
};

/// A layer that leaves whatever it does not override to the next one, which it owns.
class ChainedCacheLayer : public ICacheLayer {
public:
    bool IsServiceEnabled() const override { return fallback->IsServiceEnabled(); }
    bool CanPerformRequests() const override { return fallback->CanPerformRequests(); }
    OperationResult<> ClearForContext(SaveFileHandle slot) override {
        return fallback->ClearForContext(slot);
    }
    void SwitchContext(SaveFileHandle slot) override { fallback->SwitchContext(slot); }
    void SetPriority(ItemId item, int priority) override { fallback->SetPriority(item, priority); }
    void Update() override { fallback->Update(); }
    void StopAllLoading() override { fallback->StopAllLoading(); }
    void ClearAll() override { fallback->ClearAll(); }
    OperationResult<> Store(CacheKey key) override { return fallback->Store(key); }

    OperationResult<> DestroyMaterial(CacheKey key, bool immediate) override {
        return fallback->DestroyMaterial(key, immediate);
    }

protected:
    explicit ChainedCacheLayer(std::unique_ptr<ICacheLayer> fallback) : fallback(std::move(fallback)) {}

    const std::unique_ptr<ICacheLayer> fallback;
};

} // namespace Marovane::Painting
