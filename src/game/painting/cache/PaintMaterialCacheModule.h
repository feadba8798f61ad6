#pragma once

#include "framework/services/startup/PathDefinition.h"
#include "framework/services/startup/ServiceModule.h"
#include "game/painting/cache/PaintingPrecache.h"
#include "game/painting/replay/IPaintingLoader.h"

namespace Marovane::Painting {

/// Builds the paint cache at start-up: thumbnails from full tiers, then files on disk, then repainting.
class PaintMaterialCacheModule : public ServiceModule {
public:
    float unloadDelay = 30.0f; ///< Seconds of real time from a tier's last release until it is unloaded.
    ResolvablePath cachePath;
    Ref<PaintingPrecache> precache;
    Ref<PaintingLoaderConfig> loader; ///< Without one there is no cache.
    bool useDiskCache = true;
    bool usePrecache = true;

    static void Describe(TypeBuilder<PaintMaterialCacheModule>& type);

    void BuildServices(IServiceBuilder& builder, IServiceMonitor& monitor) const override;

private:
    std::shared_ptr<const IPrecachedData> PrecachedData() const;
};

} // namespace Marovane::Painting
