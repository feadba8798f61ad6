#pragma once

#include "framework/platform/io/IFileProvider.h"
#include "game/core/injection/Inject.h"
#include "game/painting/cache/MaterialFactory.h"
#include "game/painting/cache/PaintCacheFiles.h"
#include "game/painting/cache/PaintingPrecache.h"

#include <set>

namespace Marovane {
class IItemDatabase;
}

namespace Marovane::Painting {

/// Keeps each tier of each painting in a file of the save slot's folder, so that it is repainted only once.
///
/// A file counts only while it matches the painting's stream and sizes. Whatever goes wrong with one costs
/// the time of a repaint, and never a picture.
class DiskCacheLayer final : public ChainedCacheLayer {
public:
    DiskCacheLayer(IServiceMonitor& monitor, std::unique_ptr<IFileProvider> fileProvider,
                   std::unique_ptr<ICacheLayer> fallback, std::shared_ptr<MaterialFactory> materialFactory,
                   std::shared_ptr<const IPrecachedData> precachedData);

    OperationResult<> ClearForContext(SaveFileHandle slot) override;
    void SwitchContext(SaveFileHandle slot) override;
    MaterialRequest Load(CacheKey key) override;
    AsyncRequestPtr<> Unload(CacheKey key) override;
    OperationResult<> DestroyMaterial(CacheKey key, bool immediate) override;
    void StopAllLoading() override;
    void ClearAll() override;
    OperationResult<> Store(CacheKey key) override;

private:
    Routine RunLoad(CacheKey key, MaterialResult result);
    AsyncRequestPtr<CachedPainting> StartRead(CacheKey key, const Checksum& checksum);
    PaintMaterialPtr Adopt(CacheKey key, const CachedPainting& painting);
    Routine Refill(CacheKey key, MaterialResult result);
    Routine RunUnload(CacheKey key, RequestResultPtr<> result);
    Routine WriteIfChanged(CacheKey key);
    Routine Write(CacheKey key, Checksum checksum, PaintMaterialPtr material, Bytes stampSection);

    bool IsKnown(const std::string& path, const Checksum& checksum) const;
    void Forget(const std::string& path);

    /// Before the first SwitchContext this is a rooted path, which the provider refuses.
    std::string PathOf(CacheKey key) const;
    Path OnDisk(const std::string& path) const;

    IServiceMonitor& monitor;
    std::unique_ptr<IFileProvider> fileProvider;
    std::shared_ptr<MaterialFactory> materialFactory;
    std::shared_ptr<const IPrecachedData> precachedData;
    InjectReference<IItemDatabase> itemDatabase;
    PaintCacheFiles files{monitor};

    std::string basePath; ///< The folder of the current slot.
    std::set<CacheKey> markedForDestroy;

    /// What each file holds as far as this context has read, written or is writing it. By path, since a write
    /// may end after a change of slot.
    std::map<std::string, Checksum> knownChecksums;

    /// The files that this context has written. Only these are brought up to date when a painting unloads.
    std::set<std::string> writtenFiles;
};

} // namespace Marovane::Painting
