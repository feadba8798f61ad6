#pragma once

#include "framework/services/IServiceMonitor.h"
#include "game/painting/cache/MaterialFactory.h"

namespace Marovane::Painting {

/// The first layer: scales a thumbnail down from a painting that is loaded in full, and keeps it in step.
class InferFromHigherTierCacheLayer final : public ChainedCacheLayer {
public:
    InferFromHigherTierCacheLayer(IServiceMonitor& monitor, std::unique_ptr<ICacheLayer> cacheLayer,
                                  std::shared_ptr<MaterialFactory> materialFactory)
        : ChainedCacheLayer(std::move(cacheLayer)),
          monitor(monitor),
          materialFactory(std::move(materialFactory)) {}

    MaterialRequest Load(CacheKey key) override;
    AsyncRequestPtr<> Unload(CacheKey key) override;

private:
    Routine LoadThumbnail(CacheKey key, MaterialResult result);
    void CopyFullInto(ItemId item, IPaintMaterial& thumbnail) const;

    IServiceMonitor& monitor;
    std::shared_ptr<MaterialFactory> materialFactory;
};

} // namespace Marovane::Painting
