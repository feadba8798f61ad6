/*
 * Answers loads from files that match the painting's stream, and has the next layer repaint the
 * rest. Load and Unload start a routine and hand out its request at once. RunLoad takes a hit from
 * StartRead to Adopt and a miss to Refill, which writes the repainted picture back. Store and
 * RunUnload share WriteIfChanged, which skips a stream whose checksum is already known for that
 * path. The bookkeeping goes by paths that begin with the slot, so SwitchContext must come before
 * the first write.
 */
#include "game/painting/cache/DiskCacheLayer.h"

#include "engine/base/Log.h"
#include "game/contracts/items/IItemDatabase.h"

namespace Marovane::Painting {
namespace {

/// A file that cannot be read counts as empty, which is a miss.
Bytes ContentsOf(const Path& path) {
    FileResult<Bytes> contents = Files().ReadAll(path);
    return contents ? std::move(*contents) : Bytes();
}

/// A request that is never answered would keep the loading screen up for ever.
Routine FailOnException(Routine work, std::shared_ptr<IFailable> result) {
    // Both parameters are taken by value, so the coroutine keeps the work and its result alive
    // across the wait.
    try {
        co_await std::move(work);
    } catch (const std::exception& error) {
        Log::Exception();
        result->Fail(error.what(), ServiceResultCode::Failure);
    }
}

} // namespace

DiskCacheLayer::DiskCacheLayer(IServiceMonitor& monitor, std::unique_ptr<IFileProvider> fileProvider,
                               std::unique_ptr<ICacheLayer> fallback,
                               std::shared_ptr<MaterialFactory> materialFactory,
                               std::shared_ptr<const IPrecachedData> precachedData)
    : ChainedCacheLayer(std::move(fallback)),
      monitor(monitor),
      fileProvider(std::move(fileProvider)),
      materialFactory(std::move(materialFactory)),
      precachedData(std::move(precachedData)) {}

OperationResult<> DiskCacheLayer::ClearForContext(SaveFileHandle slot) {
    // The slash keeps slot 1 from also matching the paths of slot 12.
    const std::string folder = fmt::format("{}/", slot.path);
    // A checksum left behind for a deleted file would make WriteIfChanged skip the write that has
    // to replace it.
    std::erase_if(knownChecksums, [&](const auto& known) { return known.first.starts_with(folder); });
    std::erase_if(writtenFiles, [&](const std::string& path) { return path.starts_with(folder); });

    const auto listing = fileProvider->GetFiles(folder, "*.dat", SearchOption::TopDirectoryOnly);
    if (!listing.IsValid())
        return listing.ResultCode();

    for (const std::string& file : listing.Data())
        fileProvider->Delete(file);

    // The folder goes too, once it is empty, so that a deleted career leaves nothing on the player's disk. One that
    // still holds a write on its way stays, and the next write into a folder that is gone makes it again.
    std::ignore = Files().Remove(OnDisk(folder));
    return fallback->ClearForContext(slot);
}

void DiskCacheLayer::SwitchContext(SaveFileHandle slot) {
    // Only the folder changes. What is known of the previous slot's files stays, under their own
    // paths.
    basePath = std::to_string(slot.path);
    fallback->SwitchContext(slot);
}

MaterialRequest DiskCacheLayer::Load(CacheKey key) {
    // A key that is asked for again drops its pending deletion, or its next unload would delete
    // the file.
    markedForDestroy.erase(key);

    const auto result = RequestResult<PaintMaterialPtr>::Create();
    monitor.StartCoroutine(FailOnException(RunLoad(key, result), result));
    return AsyncRequest<PaintMaterialPtr>::Create(result);
}

AsyncRequestPtr<> DiskCacheLayer::Unload(CacheKey key) {
    const auto result = RequestResult<>::Create();
    monitor.StartCoroutine(FailOnException(RunUnload(key, result), result));
    return AsyncRequest<>::Create(result);
}

OperationResult<> DiskCacheLayer::DestroyMaterial(CacheKey key, bool immediate) {
    // CacheLayers asks for an immediate deletion only while no routine works on the key. Otherwise
    // the mark stops Store and RunUnload from starting a write here, and RunUnload deletes the
    // file.
    if (immediate) {
        fileProvider->Delete(PathOf(key));
        Forget(PathOf(key));
    } else
        markedForDestroy.insert(key);
    return fallback->DestroyMaterial(key, immediate);
}

void DiskCacheLayer::StopAllLoading() {
    fallback->StopAllLoading();
    files.CancelReads();
}

void DiskCacheLayer::ClearAll() {
    // The folder of the slot is kept, so paths still lead to it until the next SwitchContext.
    fallback->ClearAll();
    knownChecksums.clear();
    writtenFiles.clear();
    markedForDestroy.clear();
}

OperationResult<> DiskCacheLayer::Store(CacheKey key) {
    if (markedForDestroy.contains(key) || !materialFactory->TryGet(key) ||
        !itemDatabase->IsPainting(key.item))
        return fallback->Store(key);

    // Success means only that the write was started. If it fails later, Write logs it and the
    // caller is not told.
    monitor.StartCoroutine(WriteIfChanged(key));
    return ServiceResultCode::Success;
}

Routine DiskCacheLayer::RunLoad(CacheKey key, MaterialResult result) {
    const std::optional<PaintingData> painting = itemDatabase->TryGetPaintingData(key.item);
    if (!painting) {
        result->Fail(fmt::format("No Painting data for {}", key.item), ServiceResultCode::Failure);
        co_return;
    }

    const std::string path = PathOf(key);
    const Checksum checksum = PaintConversion::GenerateChecksum(painting->inputStream);
    // No file and a failed read both end in Refill. Shipped data are not noted as known, since no
    // file of the slot was read for them.
    if (const auto read = StartRead(key, checksum)) {
        co_await read;
        if (read->IsSuccess()) {
            // The file was found to hold this stream, so a sitting that changes nothing need not write it again.
            if (!precachedData->Contains(key, checksum))
                knownChecksums.try_emplace(path, checksum);
            result->Finish(Adopt(key, read->Result()->Data()));
            co_return;
        }
    }

    Log::Info("Cache miss for {}, asking fallback", key.ToString());
    co_await Refill(key, result);
}

/// Null when there is nothing to read.
AsyncRequestPtr<CachedPainting> DiskCacheLayer::StartRead(CacheKey key, const Checksum& checksum) {
    // The sizes of both output maps are part of what a file must match, so without the settings of
    // either there is nothing to compare and the painting is repainted.
    const auto rgba = materialFactory->TryGetSettings(key, TextureIdConsts::TextureIdPaintOutputRGBA);
    const auto fw = materialFactory->TryGetSettings(key, TextureIdConsts::TextureIdPaintOutputFW);
    if (!rgba || !fw)
        return nullptr;
    const ExpectedCacheFile expected{checksum, {rgba->width, rgba->height}, {fw->width, fw->height}};

    if (const auto shipped = precachedData->TryGet(key, checksum)) {
        Log::Info("Use Precached!");
        // The closure owns a copy of the bytes, so the read does not depend on how long the
        // shipped data live.
        return files.Read([copy = Bytes(shipped->begin(), shipped->end())] { return copy; }, expected);
    }

    if (!fileProvider->FileExists(PathOf(key)).ValueOrDefault())
        return nullptr;
    // The full path is worked out now and not in the closure, so a later SwitchContext cannot send
    // the read to another slot.
    return files.Read([path = OnDisk(PathOf(key))] { return ContentsOf(path); }, expected);
}

PaintMaterialPtr DiskCacheLayer::Adopt(CacheKey key, const CachedPainting& cached) {
    const PaintMaterialPtr material = materialFactory->Create(key);
    // Only what nothing in the world shows may leave the device, and needs its pictures to come back.
    PaintConversion::DecodeIntoPaintMaterial(cached, *material, materialFactory->IsKeptOutOfSight(key.item));

    // Fetched anew: a copy from before the read would undo whatever has changed since.
    std::optional<PaintingData> painting = itemDatabase->TryGetPaintingData(key.item);
    // Refill writes no stamps for the other tiers, so taking theirs could wipe the stamps of the
    // painting.
    if (painting && key.tier == CacheTier::Full) {
        painting->stampData = cached.stamps;
        painting->ApplyChanges();
    }
    return material;
}

Routine DiskCacheLayer::Refill(CacheKey key, MaterialResult result) {
    // Taken before the repaint, so the file is labelled with the stream the repaint began from. If
    // the stream changes meanwhile, the checksum no longer matches and the next load repaints.
    const PaintStreamBytes stream =
        itemDatabase->TryGetPaintingData(key.item).value_or(PaintingData()).inputStream;
    const MaterialRequest repaint = fallback->Load(key);
    co_await repaint;
    if (!repaint->IsSuccess()) {
        result->Fail("Fallback load failed", ServiceResultCode::Failure);
        co_return;
    }

    const PaintMaterialPtr material = repaint->Result()->Data();
    // Fetched again after the wait, so that the stamps saved are the present ones.
    const std::optional<PaintingData> painting = itemDatabase->TryGetPaintingData(key.item);
    if (painting && !BytesOf(stream).empty()) {
        Bytes stampSection;
        if (key.tier == CacheTier::Full)
            stampSection = PaintConversion::EncodeStampData(StampsOf(painting->stampData));

        Log::Info("DiskCacheLayer Begin Encode {}", key.ToString());
        co_await Write(key, PaintConversion::GenerateChecksum(stream), material, std::move(stampSection));
        Log::Info("DiskCacheLayer Finish Load {}", key.ToString());
    }
    // Reached after the write has ended. A write that fails is only logged by Write, so the load
    // still delivers its material.
    result->Finish(material);
}

Routine DiskCacheLayer::RunUnload(CacheKey key, RequestResultPtr<> result) {
    // Only a file that this context wrote is known to have fallen behind its painting.
    if (!markedForDestroy.contains(key) && writtenFiles.contains(PathOf(key)))
        co_await WriteIfChanged(key);
    // Checked again because DestroyMaterial may have set the mark during the write, in which case
    // the file just written goes too.
    if (markedForDestroy.erase(key) > 0) {
        fileProvider->Delete(PathOf(key));
        Forget(PathOf(key));
    }

    // The next layer unloads only now, since the write above needs the material.
    const AsyncRequestPtr<> request = fallback->Unload(key);
    co_await request;
    if (request->IsSuccess())
        result->Finish();
    else
        result->Fail(request->ResultMessage(), request->ResultCode());
}

Routine DiskCacheLayer::WriteIfChanged(CacheKey key) {
    const std::optional<PaintingData> painting = itemDatabase->TryGetPaintingData(key.item);
    const PaintMaterialPtr material = materialFactory->TryGet(key);
    if (!painting || !material || BytesOf(painting->inputStream).empty())
        co_return;

    const Checksum checksum = PaintConversion::GenerateChecksum(painting->inputStream);
    // Only the stream is compared, so a change of the stamps alone writes nothing. A write still
    // under way counts as known, so a Store followed by an unload with the same stream writes
    // once.
    if (!precachedData->Contains(key, checksum) && !IsKnown(PathOf(key), checksum))
        co_await Write(key, checksum, material,
                       PaintConversion::EncodeStampData(StampsOf(painting->stampData)));
}

Routine DiskCacheLayer::Write(CacheKey key, Checksum checksum, PaintMaterialPtr material,
                              Bytes stampSection) {
    const std::string path = PathOf(key);
    // Leaves before anything is recorded, or the key would pass for written.
    if (basePath.empty()) {
        Log::Warning("Failed to open stream to cache {}{} '{}'", key.item, key.tier, path);
        co_return;
    }

    // Recorded before the wait, so that a second request for the same stream does not start
    // another write.
    knownChecksums[path] = checksum;
    writtenFiles.insert(path);
    const AsyncRequestPtr<> write = files.Write(OnDisk(path), checksum, *material, std::move(stampSection));
    co_await write;
    if (write->IsSuccess())
        co_return;

    Log::Warning("Unexpected failure when writing to cache, file possibly corrupted. {}{} '{}'", key.item,
                 key.tier, path);
    // A newer write to this path may have begun during the wait. If this one was for checksum A
    // and the entry now says B, the entry belongs to the newer write and stays. Otherwise it is
    // dropped, so that the next Store tries again.
    if (IsKnown(path, checksum))
        Forget(path);
}

bool DiskCacheLayer::IsKnown(const std::string& path, const Checksum& checksum) const {
    const auto known = knownChecksums.find(path);
    return known != knownChecksums.end() && known->second == checksum;
}

void DiskCacheLayer::Forget(const std::string& path) {
    // The two go together: a path left in writtenFiles without its checksum would make RunUnload
    // write a deleted file anew.
    knownChecksums.erase(path);
    writtenFiles.erase(path);
}

std::string DiskCacheLayer::PathOf(CacheKey key) const {
    // Slot 3, item id 41 and a tier with the value 2 give "3/41_2.dat". The tier is stored as its
    // number, so renumbering CacheTier would make existing files answer for other tiers.
    return fmt::format("{}/{}_{}.dat", basePath, key.item.id, static_cast<int>(key.tier));
}

Path DiskCacheLayer::OnDisk(const std::string& path) const {
    // The file provider takes paths relative to its root, while the reads and writes of `files`
    // need the full path.
    return Path(fileProvider->GetAbsoluteRootPath().Data()) / path;
}

} // namespace Marovane::Painting
