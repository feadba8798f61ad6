/*
 * Builds the chain of cache layers from the last resort outwards, each new layer taking ownership
 * of the one it falls back on, and gives it to the service through CacheLayers. The layers and the
 * front share one MaterialFactory, so they all look up tiers in the same place. Without a loader
 * no service is built.
 */
#include "game/painting/cache/PaintMaterialCacheModule.h"

#include "engine/base/Log.h"
#include "framework/platform/io/LocalFileProvider.h"
#include "game/painting/cache/DiskCacheLayer.h"
#include "game/painting/cache/InferFromHigherTierCacheLayer.h"
#include "game/painting/cache/PaintMaterialCacheService.h"
#include "game/painting/cache/RepaintCacheLayer.h"

namespace Marovane::Painting {

void PaintMaterialCacheModule::Describe(TypeBuilder<PaintMaterialCacheModule>& type) {
    type.Field("unloadDelay", &PaintMaterialCacheModule::unloadDelay);
    type.Field("cachePath", &PaintMaterialCacheModule::cachePath);
    type.Field("precache", &PaintMaterialCacheModule::precache);
    type.Field("loader", &PaintMaterialCacheModule::loader);
    type.Field("useDiskCache", &PaintMaterialCacheModule::useDiskCache);
    type.Field("usePrecache", &PaintMaterialCacheModule::usePrecache);
}

void PaintMaterialCacheModule::BuildServices(IServiceBuilder& builder, IServiceMonitor& monitor) const {
    if (!loader) {
        Log::Warning("Loader missing");
        return;
    }

    const auto factory = std::make_shared<MaterialFactory>();
    std::unique_ptr<ICacheLayer> chain = std::make_unique<RepaintCacheLayer>(factory, loader->CreateLoader());
    // With the disk cache off, the thumbnail layer falls back straight on repainting.
    if (useDiskCache) {
        chain = std::make_unique<DiskCacheLayer>(monitor,
                                                 std::make_unique<LocalFileProvider>(cachePath.Resolve()),
                                                 std::move(chain), factory, PrecachedData());
    }
    // Wrapped last so that it is asked first, and can answer a thumbnail before a file is read or
    // a painting repainted.
    chain = std::make_unique<InferFromHigherTierCacheLayer>(monitor, std::move(chain), factory);

    auto front = std::make_unique<CacheLayers>(monitor, factory, std::move(chain), unloadDelay);
    builder.Build<PaintMaterialCacheService>(
        std::make_unique<PaintMaterialCacheService>(monitor, std::move(front)));
}

std::shared_ptr<const IPrecachedData> PaintMaterialCacheModule::PrecachedData() const {
    if (usePrecache && precache)
        return precache;
    // An empty precache takes the place of null, so the disk layer is given an object in either
    // case.
    return std::make_shared<EmptyPrecache>();
}

} // namespace Marovane::Painting
